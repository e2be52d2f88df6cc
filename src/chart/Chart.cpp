#include "chart/Chart.h"

#include "calendar/DateTime.h"
#include "chart/Ephemeris.h"
#include "chart/Lots.h"
#include "rtl/SysUtils.h"

#include <cmath>
#include <string>
#include <swephexp.h>

namespace {

// The Terrestrial Time range of the Moshier ephemeris, fixed in the library.
constexpr double FirstDayTT = 625000.5;
constexpr double LastDayTT = 2818000.5;

int32_t ZodiacFlags(TZodiac zodiac) {
    return zodiac == TZodiac::Tropical ? SEFLG_MOSEPH : SEFLG_MOSEPH | SEFLG_SIDEREAL;
}

int32_t SiderealMode(TZodiac zodiac) {
    return zodiac == TZodiac::Lahiri ? SE_SIDM_LAHIRI : SE_SIDM_FAGAN_BRADLEY;
}

double DeltaT(double julianDayUT) {
    char error[AS_MAXCH] = "";
    return Ephemeris().DeltaT(julianDayUT, SEFLG_MOSEPH, error);
}

// The UT day of a TT day: Delta T changes so slowly that a few steps settle it.
double UniversalDayOf(double julianDayTT) {
    double julianDayUT = julianDayTT;
    for (int step = 0; step < 4; ++step) {
        julianDayUT = julianDayTT - DeltaT(julianDayUT);
    }
    return julianDayUT;
}

// "-3001-02-28": the calendar date of a Julian Day, astronomical year first.
std::string IsoDayText(double julianDay) {
    TDate date;
    date.JulianToDate(julianDay);
    const auto twoDigits = [](int32_t value) { return (value < 10 ? "0" : "") + IntToStr(value); };
    return IntToStr(date.GetYear()) + "-" + twoDigits(date.GetMonth()) + "-" +
           twoDigits(date.GetDayNumber());
}

void CheckMoment(const TBirthMoment& moment) {
    if (!(moment.JulianDayUT >= EphemerisFirstDay() && moment.JulianDayUT <= EphemerisLastDay())) {
        throw EChartError("The moment lies outside the range of the ephemeris, " +
                          IsoDayText(FirstDayTT) + " to " + IsoDayText(LastDayTT) +
                          " (astronomical years: -3001 is 3002 BC)");
    }
    if (!(moment.Latitude >= -90.0 && moment.Latitude <= 90.0)) {
        throw EChartError("The latitude must lie between 90 degrees south and 90 north");
    }
    if (!(moment.Longitude >= -180.0 && moment.Longitude <= 180.0)) {
        throw EChartError("The longitude must lie between 180 degrees west and 180 east");
    }
    if (std::fabs(moment.Latitude) == 90.0) {
        throw EChartError("At a pole the horizon has no east, so the chart has no Ascendant");
    }
}

// Longitude, latitude and distance of a body.
void Position(int32_t body, double julianDayUT, int32_t flags, double (&place)[6]) {
    char error[AS_MAXCH] = "";
    if (Ephemeris().CalcUT(julianDayUT, body, flags, place, error) < 0) {
        throw EChartError(error);
    }
}

double Ascendant(const TBirthMoment& moment, int32_t flags) {
    double cusps[13];
    double angles[10];
    // Whole signs: the house system plays no part in the Ascendant itself.
    if (Ephemeris().HousesEx(moment.JulianDayUT, flags, moment.Latitude, moment.Longitude, 'W',
                             cusps, angles) < 0) {
        throw EChartError("The library cannot give the Ascendant at this latitude");
    }
    return ReducedDegrees(angles[0]);
}

bool SunAboveHorizon(const TBirthMoment& moment) {
    double sun[6];
    Position(SE_SUN, moment.JulianDayUT, SEFLG_MOSEPH, sun);
    double place[3] = {moment.Longitude, moment.Latitude, 0.0};
    double horizontal[3];
    Ephemeris().AzAlt(moment.JulianDayUT, SE_ECL2HOR, place, 0.0, 10.0, sun, horizontal);
    // The true altitude: refraction plays no part in the sect.
    return horizontal[1] > 0.0;
}

double Ayanamsa(double julianDayUT, int32_t flags) {
    char error[AS_MAXCH] = "";
    double ayanamsa = 0.0;
    if (Ephemeris().AyanamsaExUT(julianDayUT, flags, &ayanamsa, error) < 0) {
        throw EChartError(error);
    }
    return ayanamsa;
}

} // namespace

TChart CastChart(const TBirthMoment& moment) {
    CheckMoment(moment);
    const int32_t flags = ZodiacFlags(moment.Zodiac);
    TChart chart;
    if (moment.Zodiac != TZodiac::Tropical) {
        Ephemeris().SetSiderealMode(SiderealMode(moment.Zodiac), 0.0, 0.0);
        chart.Ayanamsa = Ayanamsa(moment.JulianDayUT, SEFLG_MOSEPH);
    }
    const auto longitude = [&](int32_t body) {
        double place[6];
        Position(body, moment.JulianDayUT, flags, place);
        return ReducedDegrees(place[0]);
    };
    chart.Sun = longitude(SE_SUN);
    chart.Moon = longitude(SE_MOON);
    chart.Mercury = longitude(SE_MERCURY);
    chart.Venus = longitude(SE_VENUS);
    chart.Mars = longitude(SE_MARS);
    chart.Jupiter = longitude(SE_JUPITER);
    chart.Saturn = longitude(SE_SATURN);
    chart.Ascendant = Ascendant(moment, flags);
    chart.Diurnal = SunAboveHorizon(moment);
    chart.Lots = HermeticLots(chart);
    for (std::size_t lot = 0; lot < chart.Lots.size(); ++lot) {
        chart.LotSigns[lot] = SignOf(chart.Lots[lot]);
    }
    return chart;
}

double MeanAyanamsa(TZodiac zodiac, double julianDayUT) {
    if (zodiac == TZodiac::Tropical) {
        return 0.0;
    }
    Ephemeris().SetSiderealMode(SiderealMode(zodiac), 0.0, 0.0);
    return Ayanamsa(julianDayUT, SEFLG_MOSEPH | SEFLG_NONUT);
}

double EphemerisFirstDay() {
    static const double first = UniversalDayOf(FirstDayTT);
    return first;
}

double EphemerisLastDay() {
    static const double last = UniversalDayOf(LastDayTT);
    return last;
}
