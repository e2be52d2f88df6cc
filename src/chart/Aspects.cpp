/*
 * Tells which pairs of the seven planets stand in aspect. A pair's shorter arc is compared with
 * the five exact angles in turn, and an angle holds when the arc misses it by no more than both
 * moieties together. Nothing is kept between calls. Body and aspect numbers index the tables
 * directly, so both tables follow the order of their enums and only the first seven bodies may be
 * passed.
 */
#include "chart/Aspects.h"

#include <cmath>

namespace {

constexpr std::array<double, KPlanetCount> KOrbs = {15.0, 12.0, 7.0, 7.0, 8.0, 9.0, 9.0};
constexpr std::array<double, KAspectCount> KAngles = {0.0, 60.0, 90.0, 120.0, 180.0};

// The shorter arc between two longitudes, 0 .. 180.
double Distance(double first, double second) {
    // The remainder lies in -180 .. 180, so 350 and 10 give 340, then -20, then 20.
    return std::fabs(std::remainder(first - second, 360.0));
}

} // namespace

double PlanetOrb(TBody planet) {
    return KOrbs[static_cast<std::size_t>(planet)];
}

double PlanetMoiety(TBody planet) {
    return PlanetOrb(planet) / 2.0;
}

std::optional<TAspectLine> AspectBetween(TBody first, double firstLongitude, TBody second,
                                         double secondLongitude) {
    const double distance = Distance(firstLongitude, secondLongitude);
    const double allowed = PlanetMoiety(first) + PlanetMoiety(second);
    // The nearest aspect: the moieties together never reach half the 30 degrees
    // between two aspects' angles, so no two can both hold.
    for (int32_t aspect = 0; aspect < KAspectCount; ++aspect) {
        const double separation = std::fabs(distance - KAngles[static_cast<std::size_t>(aspect)]);
        // With the Sun at 10 and the Moon at 112 the distance is 102, 12 from the square and
        // within 13.5.
        if (separation <= allowed) {
            return TAspectLine{first, second, static_cast<TAspect>(aspect), separation};
        }
    }
    return std::nullopt;
}

std::vector<TAspectLine> ChartAspects(const std::array<double, KPlanetCount>& longitudes) {
    std::vector<TAspectLine> aspects;
    for (int32_t first = 0; first < KPlanetCount; ++first) {
        for (int32_t second = first + 1; second < KPlanetCount; ++second) {
            if (const auto line = AspectBetween(static_cast<TBody>(first), longitudes[first],
                                                static_cast<TBody>(second), longitudes[second])) {
                aspects.push_back(*line);
            }
        }
    }
    return aspects;
}
