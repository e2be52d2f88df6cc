#pragma once
// How much larger than usual the desktop's font is. The windows are designed in
// pixels for the usual desktop font; a user who sets a larger one gets the
// windows' fonts, and the sizes that depend on them, larger in the same ratio.
// At the usual size (up to 11 points, the default of the common Linux desktops
// and above Qt's own 9) nothing changes.

#include <QPoint>
#include <QSize>

// The desktop font (the application's font) over the usual size; never below 1.
double DesktopFontScale();

// A designed size in pixels at the desktop font's scale.
int Scaled(int designedPixels);
QSize Scaled(const QSize& designed);
QPoint Scaled(const QPoint& designed);
