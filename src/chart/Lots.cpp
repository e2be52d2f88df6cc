#include "chart/Lots.h"

#include <cmath>

namespace {

constexpr long double FullCircle = 360.0L;
constexpr long double SignWidth = 30.0L;

} // namespace

double ReducedDegrees(long double longitude) {
    long double reduced = std::fmod(longitude, FullCircle);
    if (reduced < 0.0L) {
        reduced += FullCircle;
    }
    const double stored = static_cast<double>(reduced);
    return stored >= 360.0 ? 0.0 : stored;
}

int32_t SignOf(double longitude) {
    const long double reduced = ReducedDegrees(longitude);
    // The reduced value lies in [0, 360), so the quotient is 0..11.
    return static_cast<int32_t>(std::floor(reduced / SignWidth));
}

double LotOfFortune(double ascendant, double sun, double moon, bool diurnal) {
    const long double arc =
        diurnal ? static_cast<long double>(moon) - sun : static_cast<long double>(sun) - moon;
    return ReducedDegrees(ascendant + arc);
}

double LotOfSpirit(double ascendant, double sun, double moon, bool diurnal) {
    return LotOfFortune(ascendant, sun, moon, !diurnal);
}
