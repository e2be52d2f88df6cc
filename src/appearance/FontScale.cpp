/*
 * Derives one scale from the application's font and applies it to designed pixel sizes, rounding
 * to whole pixels.
 */
#include "appearance/FontScale.h"

#include <QFont>
#include <QGuiApplication>
#include <cmath>

namespace {

constexpr double UsualDesktopPoints = 11.0;
// A font given in pixels has no point size: pixels at 96 per inch.
constexpr double PointsPerPixel = 72.0 / 96.0;

} // namespace

// A font of 20 pixels counts as 15 points and gives 15 / 11 = 1.36, so Scaled(10) is 14; a 9-point
// font stays at 1.
double DesktopFontScale() {
    const QFont desktop = QGuiApplication::font();
    const double points =
        desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * PointsPerPixel;
    return qMax(1.0, points / UsualDesktopPoints);
}

int Scaled(int designedPixels) {
    return static_cast<int>(std::lround(designedPixels * DesktopFontScale()));
}

QSize Scaled(const QSize& designed) {
    return {Scaled(designed.width()), Scaled(designed.height())};
}

QPoint Scaled(const QPoint& designed) {
    return {Scaled(designed.x()), Scaled(designed.y())};
}
