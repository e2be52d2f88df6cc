#pragma once
// The birth chart's Sun, Moon, Ascendant, Midheaven and the five planets, its sect,
// and the seven Hermetic Lots (chart/Lots.h), from the Swiss Ephemeris and its built-in
// analytical (Moshier) ephemeris, which needs no data files.
//
// Conventions
//   The moment is a Julian Day in Universal Time (UT1), the day changing at noon;
//   it is the Julian Day of this program's calendar (TDate: Julian before the 1582
//   reform, Gregorian from it), so any date the program shows gives it.
//   Latitude in degrees, north positive, -90..90; longitude in degrees, east
//   positive, -180..180.
//   Longitudes are apparent geocentric ecliptic longitudes of the true equinox of
//   the date (tropical), or the same less the ayanamsa of the chosen sidereal mode;
//   all in [0, 360). Signs: 0 = Aries .. 11 = Pisces.
//   The chart is diurnal when the Sun's centre is above the true (unrefracted)
//   horizon.
//
// Accuracy and range
//   The Moshier ephemeris reproduces the JPL ephemeris it was fitted to within
//   about one arc second for the Sun and the planets and a few arc seconds for the
//   Moon.
//   It covers Terrestrial Time Julian Days 625000.5 .. 2818000.5 (3000 BC to AD 3000);
//   EphemerisFirstDay and EphemerisLastDay give the same range in UT.
//
// Errors
//   EChartError with a text that says what is wrong: a moment outside the range (the
//   message names it), a latitude or longitude outside its range, a pole (where the
//   horizon has no east, so there is no Ascendant), or a failure the library reports.
//
// State
//   The library keeps the sidereal mode between calls: CastChart sets it on every
//   call. Not for use from more than one thread at once.

#include "chart/Lots.h"
#include "rtl/Errors.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum class TZodiac { Tropical, FaganBradley, Lahiri };

class EChartError : public Exception {
public:
    using Exception::Exception;
};

struct TBirthMoment {
    double JulianDayUT = 0.0;
    double Latitude = 0.0;
    double Longitude = 0.0;
    TZodiac Zodiac = TZodiac::Tropical;
};

// The positions (Sun, Moon, Ascendant, Mercury .. Saturn) and the sect, then the
// Lots cast from them.
struct TChart : TChartPositions {
    // The ecliptic degree on the upper meridian, of the same zodiac.
    double Midheaven = 0.0;
    // The seven Lots by TLot, and their whole signs.
    std::array<double, KLotCount> Lots{};
    std::array<int32_t, KLotCount> LotSigns{};
    // The ayanamsa subtracted (with nutation, as the library applies it); 0 tropical.
    double Ayanamsa = 0.0;

    double Lot(TLot lot) const { return Lots[static_cast<std::size_t>(lot)]; }
    int32_t LotSign(TLot lot) const { return LotSigns[static_cast<std::size_t>(lot)]; }
};

TChart CastChart(const TBirthMoment& moment);

// The bodies the chart and the transits are cast from, the chart's seven first.
enum class TBody : int32_t {
    Sun,
    Moon,
    Mercury,
    Venus,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune,
    Pluto,
    MeanNode
};
constexpr int32_t KBodyCount = 11;

// A body's longitude and its speed in longitude (degrees a day; below 0 retrograde).
struct TBodyPlace {
    double Longitude = 0.0;
    double Speed = 0.0;
    bool Retrograde() const { return Speed < 0.0; }
};

// Where a body stands at a UT moment in a zodiac: the one computation both
// CastChart and the transits (chart/Transits.h) take their longitudes from.
// The moment must lie in the ephemeris' range; the sidereal mode must be set.
TBodyPlace BodyPlace(TBody body, double julianDayUT, TZodiac zodiac);

// The chart's Sun, Moon and five planets alone, where CastChart finds no Ascendant
// (at a pole): no angles, no sect and no Lots. Throws EChartError for a moment
// outside the ephemeris.
TChart CastPlanetsOnly(const TBirthMoment& moment);

// Every body at a UT moment, by TBody: the sky a chart is read against. Throws
// EChartError for a moment outside the ephemeris, as CastChart does.
std::array<TBodyPlace, KBodyCount> CastTransits(double julianDayUT, TZodiac zodiac);

// The mean ayanamsa (without nutation) of a sidereal mode at a UT moment; 0 for
// the tropical zodiac.
double MeanAyanamsa(TZodiac zodiac, double julianDayUT);

// The first and last UT Julian Days that CastChart accepts.
double EphemerisFirstDay();
double EphemerisLastDay();
