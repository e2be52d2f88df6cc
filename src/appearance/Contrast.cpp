/*
 * Measures colours by WCAG contrast and shifts a text colour until it can be read on its
 * background. ReadableOn tries ever larger shares of Mixed and tests each with ContrastRatio,
 * which rests on Luminance.
 */
#include "appearance/Contrast.h"

#include <cmath>

namespace {

// The relative luminance of an sRGB colour (WCAG 2: the channels linearised).
double Luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

// The order of the two colours does not matter, and the added 0.05 keeps the divisor above zero
// for black.
double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// Either end suffices at the 0.18 split: there white gives 1.05 / 0.23 = 4.57 and black 0.23 /
// 0.05 = 4.6, both above 4.5.
QColor ReadableOn(const QColor& foreground, const QColor& background) {
    if (ContrastRatio(foreground, background) >= ReadableContrast) {
        return foreground;
    }
    // White on black reaches 21: mixing toward the far end always arrives.
    const QColor end = Luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    constexpr int steps = 64;
    for (int step = 1; step < steps; ++step) {
        const QColor mixed = Mixed(foreground.toRgb(), end, static_cast<double>(step) / steps);
        if (ContrastRatio(mixed, background) >= ReadableContrast) {
            return mixed;
        }
    }
    return end;
}
