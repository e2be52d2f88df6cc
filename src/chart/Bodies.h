#pragma once
// The bodies' names and the signs' lords by domicile.
//
// Conventions
//   Bodies by TBody (chart/Chart.h); signs 0 = Aries .. 11 = Pisces, any sign number
//   reduced modulo 12.

#include "chart/Chart.h"

#include <array>
#include <cstdint>
#include <string_view>

// The seven planets of the chart, Sun to Saturn, are the first bodies.
constexpr int32_t KPlanetCount = 7;

inline constexpr std::array<std::string_view, KBodyCount> KBodyNames = {
    "Sun",    "Moon",   "Mercury", "Venus", "Mars",     "Jupiter",
    "Saturn", "Uranus", "Neptune", "Pluto", "Mean Node"};

std::string_view BodyName(TBody body);

// The planet whose domicile the sign is: Aries Mars, Taurus Venus, Gemini Mercury,
// Cancer Moon, Leo Sun, Virgo Mercury, Libra Venus, Scorpio Mars, Sagittarius
// Jupiter, Capricorn and Aquarius Saturn, Pisces Jupiter.
TBody DomicileLord(int32_t sign);

// The chart's seven planets' longitudes, by TBody.
std::array<double, KPlanetCount> PlanetLongitudes(const TChart& chart);
