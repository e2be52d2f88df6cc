#pragma once
// The aspects between the chart's planets, held by the planets' moieties.
//
//   orbs      after al-Biruni (The Book of Instruction in the Elements of the Art of
//             Astrology): Sun 15 degrees, Moon 12, Saturn and Jupiter 9,
//             Mars 8, Venus and Mercury 7.
//   moiety    half a planet's orb.
//   aspect    conjunction 0, sextile 60, square 90, trine 120, opposition 180
//             degrees; it holds when the planets' distance lies from the exact angle
//             by at most the two moieties together (Sun and Moon: 13.5 degrees).
//
// Longitudes in degrees, any real value; planets by TBody, the seven first.

#include "chart/Bodies.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class TAspect : int32_t { Conjunction, Sextile, Square, Trine, Opposition };
constexpr int32_t KAspectCount = 5;
inline constexpr std::array<std::string_view, KAspectCount> KAspectNames = {
    "conjunction", "sextile", "square", "trine", "opposition"};

// The orb of one of the seven planets, and its moiety, in degrees.
double PlanetOrb(TBody planet);
double PlanetMoiety(TBody planet);

struct TAspectLine {
    TBody First;
    TBody Second;
    TAspect Aspect;
    double Separation; // degrees away from the exact aspect, 0 .. the moieties
};

// The aspect between two planets at their longitudes, if one holds.
std::optional<TAspectLine> AspectBetween(TBody first, double firstLongitude, TBody second,
                                         double secondLongitude);

// Every aspect among the seven, each pair once, the earlier planet first.
std::vector<TAspectLine> ChartAspects(const std::array<double, KPlanetCount>& longitudes);
