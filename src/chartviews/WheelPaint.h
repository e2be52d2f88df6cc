#pragma once
// Painting a chart wheel's scene in its layout with a palette's colours: the sign
// sectors in their elements' colours (made readable on the palette's base), the
// releasing's shaded signs and peak marks, the house numbers, the axes, the points
// with their leaders, and the aspects. current is the point (into the scene's
// points) the keyboard is on, -1 for none.

#include "chartviews/WheelLayout.h"

#include <QPalette>

class QPainter;

void PaintWheel(QPainter& painter, const TWheelScene& scene, const TWheelLayout& layout,
                const QPalette& palette, std::ptrdiff_t current);

// The colour of a sign's element (fire, earth, air, water) readable on background.
QColor ElementColour(int32_t sign, const QColor& background);
