#pragma once
// How the timeline draws a period and its marks, for its bars and for the legend's
// samples alike: the fill by peak and tenth, the outline's weight, the tenth's
// hatched foot, the loosing's wedge and edge, and the dashed line of now. Colours
// come from the palette.

#include "listing/Marks.h"

#include <QColor>

class QLineF;
class QPainter;
class QPalette;
class QRectF;

// Below this width a bar is a plain strip, without outline, label or pattern.
constexpr double KOutlineWidth = 3.0;

QColor BarFill(const TPeriodMarks& marks, const QPalette& palette);
// The pen colour of a bar's label.
QColor BarLabelColour(const TPeriodMarks& marks, const QPalette& palette);
// Fills bar and draws what its marks add (now apart: PaintNowLine).
void PaintBarShape(QPainter& painter, const QRectF& bar, const TPeriodMarks& marks,
                   const QPalette& palette);
// The dashed line of now, on a solid edge of the ground's colour.
void PaintNowLine(QPainter& painter, const QLineF& line, const QPalette& palette);
