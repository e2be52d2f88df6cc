/*
 * Reduces longitudes to one circle, finds their signs and casts the seven Lots. Each Lot is the
 * Ascendant plus the arc from one point to another, with the arc reversed by night. Fortune and
 * Spirit come first because the other five are measured to or from them.
 */
#include "chart/Lots.h"

#include <cmath>

namespace {

constexpr long double FullCircle = 360.0L;
constexpr long double SignWidth = 30.0L;

} // namespace

double ReducedDegrees(long double longitude) {
    long double reduced = std::fmod(longitude, FullCircle);
    // fmod keeps the sign of its argument: -30 stays -30 and becomes 330 here.
    if (reduced < 0.0L) {
        reduced += FullCircle;
    }
    const double stored = static_cast<double>(reduced);
    // A tiny negative value plus 360 can round to exactly 360, which would make SignOf return 12.
    return stored >= 360.0 ? 0.0 : stored;
}

int32_t SignOf(double longitude) {
    const long double reduced = ReducedDegrees(longitude);
    // The reduced value lies in [0, 360), so the quotient is 0..11.
    return static_cast<int32_t>(std::floor(reduced / SignWidth));
}

double LotFromTo(double ascendant, double from, double to, bool diurnal) {
    // Ascendant 100, from 50 to 200: 250 by day, -50 and so 310 by night.
    const long double arc = static_cast<long double>(to) - from;
    return ReducedDegrees(ascendant + (diurnal ? arc : -arc));
}

double LotOfFortune(double ascendant, double sun, double moon, bool diurnal) {
    return LotFromTo(ascendant, sun, moon, diurnal);
}

double LotOfSpirit(double ascendant, double sun, double moon, bool diurnal) {
    return LotFromTo(ascendant, moon, sun, diurnal);
}

std::array<double, KLotCount> HermeticLots(const TChartPositions& chart) {
    const double asc = chart.Ascendant;
    const bool day = chart.Diurnal;
    const double fortune = LotOfFortune(asc, chart.Sun, chart.Moon, day);
    const double spirit = LotOfSpirit(asc, chart.Sun, chart.Moon, day);
    return {fortune,
            spirit,
            LotFromTo(asc, spirit, chart.Venus, day),
            LotFromTo(asc, chart.Mercury, fortune, day),
            LotFromTo(asc, chart.Mars, fortune, day),
            LotFromTo(asc, spirit, chart.Jupiter, day),
            LotFromTo(asc, chart.Saturn, fortune, day)};
}
