#pragma once
// The seven Hermetic Lots of Paul of Alexandria (Introduction, ch. 23) from the
// Ascendant, the Sun, the Moon and the five planets.
//
// Conventions
//   Longitudes are ecliptic degrees of one zodiac, any real value on input;
//   results are reduced into [0, 360). Signs count from 0 = Aries to 11 = Pisces,
//   whole signs of 30 degrees.
//   A Lot is the arc "from A to B" cast from the Ascendant: by day (the Sun above
//   the horizon) Ascendant + B - A, by night the arc reversed, Ascendant + A - B.
//     Fortune    from the Sun to the Moon
//     Spirit     from the Moon to the Sun
//     Eros       from Spirit to Venus
//     Necessity  from Mercury to Fortune
//     Courage    from Mars to Fortune
//     Victory    from Spirit to Jupiter
//     Nemesis    from Saturn to Fortune
//   So the night's Fortune is the day's Spirit. Necessity, Courage and Nemesis
//   are taken as Paul gives them, not reversed, and Eros and Necessity are Paul's,
//   not Valens'.

#include <array>
#include <cstdint>
#include <string_view>

// The Lots in the order the chart window offers them.
enum class TLot : int32_t { Fortune, Spirit, Eros, Necessity, Courage, Victory, Nemesis };
constexpr int32_t KLotCount = 7;
inline constexpr std::array<std::string_view, KLotCount> KLotNames = {
    "Fortune", "Spirit", "Eros", "Necessity", "Courage", "Victory", "Nemesis"};

// The positions a chart's Lots are cast from, in degrees, and its sect.
struct TChartPositions {
    double Ascendant = 0.0;
    double Sun = 0.0;
    double Moon = 0.0;
    double Mercury = 0.0;
    double Venus = 0.0;
    double Mars = 0.0;
    double Jupiter = 0.0;
    double Saturn = 0.0;
    bool Diurnal = false;
};

// The longitude reduced into [0, 360): never 360 itself, even where the
// reduction of a tiny negative value would round up to it.
double ReducedDegrees(long double longitude);

// The whole sign (0..11) of a longitude, any real value.
int32_t SignOf(double longitude);

// The Lot of the arc from one point to another, cast from the Ascendant.
double LotFromTo(double ascendant, double from, double to, bool diurnal);

double LotOfFortune(double ascendant, double sun, double moon, bool diurnal);
double LotOfSpirit(double ascendant, double sun, double moon, bool diurnal);

// All seven, by TLot.
std::array<double, KLotCount> HermeticLots(const TChartPositions& chart);
