/*
 * Looks up body names and sign lords in fixed tables and lays out a chart's planets as an array.
 */
#include "chart/Bodies.h"

std::string_view BodyName(TBody body) {
    return KBodyNames[static_cast<std::size_t>(body)];
}

TBody DomicileLord(int32_t sign) {
    static constexpr std::array<TBody, 12> lords = {
        TBody::Mars,  TBody::Venus, TBody::Mercury, TBody::Moon,   TBody::Sun,    TBody::Mercury,
        TBody::Venus, TBody::Mars,  TBody::Jupiter, TBody::Saturn, TBody::Saturn, TBody::Jupiter};
    // The remainder of a negative sign is negative, hence the added 12: -1 becomes 11, Pisces.
    const int32_t index = ((sign % 12) + 12) % 12;
    return lords[static_cast<std::size_t>(index)];
}

std::array<double, KPlanetCount> PlanetLongitudes(const TChart& chart) {
    return {chart.Sun,  chart.Moon,    chart.Mercury, chart.Venus,
            chart.Mars, chart.Jupiter, chart.Saturn};
}
