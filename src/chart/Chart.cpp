#include "chart/Chart.h"

#include "calendar/DateTime.h"
#include "chart/Ephemeris.h"
#include "chart/Lots.h"
#include "rtl/SysUtils.h"

#include <cmath>
#include <string>
#include <swephexp.h>

namespace {

// The seven planets' longitudes, each as longitude(body) gives it.
template <class TLongitude> void SetPlanets(TChart& chart, TLongitude longitude) {
    chart.Sun = longitude(TBody::Sun);
    chart.Moon = longitude(TBody::Moon);
    chart.Mercury = longitude(TBody::Mercury);
    chart.Venus = longitude(TBody::Venus);
    chart.Mars = longitude(TBody::Mars);
    chart.Jupiter = longitude(TBody::Jupiter);
    chart.Saturn = longitude(TBody::Saturn);
}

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

void CheckRange(double julianDayUT) {
    if (!(julianDayUT >= EphemerisFirstDay() && julianDayUT <= EphemerisLastDay())) {
        throw EChartError("The moment lies outside the range of the ephemeris, " +
                          IsoDayText(FirstDayTT) + " to " + IsoDayText(LastDayTT) +
                          " (astronomical years: -3001 is 3002 BC)");
    }
}

void CheckMoment(const TBirthMoment& moment) {
    CheckRange(moment.JulianDayUT);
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

// The Ascendant and the Midheaven into chart.
void Angles(const TBirthMoment& moment, int32_t flags, TChart& chart) {
    double cusps[13];
    double angles[10];
    // Whole signs: the house system plays no part in the angles themselves.
    if (Ephemeris().HousesEx(moment.JulianDayUT, flags, moment.Latitude, moment.Longitude, 'W',
                             cusps, angles) < 0) {
        throw EChartError("The library cannot give the Ascendant at this latitude");
    }
    chart.Ascendant = ReducedDegrees(angles[0]);
    chart.Midheaven = ReducedDegrees(angles[1]);
}

constexpr int32_t KBodyNumbers[KBodyCount] = {SE_SUN,     SE_MOON,    SE_MERCURY,  SE_VENUS,
                                              SE_MARS,    SE_JUPITER, SE_SATURN,   SE_URANUS,
                                              SE_NEPTUNE, SE_PLUTO,   SE_MEAN_NODE};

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
    SetPlanets(chart, [&](TBody body) {
        return BodyPlace(body, moment.JulianDayUT, moment.Zodiac).Longitude;
    });
    Angles(moment, flags, chart);
    chart.Diurnal = SunAboveHorizon(moment);
    chart.Lots = HermeticLots(chart);
    for (std::size_t lot = 0; lot < chart.Lots.size(); ++lot) {
        chart.LotSigns[lot] = SignOf(chart.Lots[lot]);
    }
    return chart;
}

TBodyPlace BodyPlace(TBody body, double julianDayUT, TZodiac zodiac) {
    double place[6];
    Position(KBodyNumbers[static_cast<int32_t>(body)], julianDayUT,
             ZodiacFlags(zodiac) | SEFLG_SPEED, place);
    return {ReducedDegrees(place[0]), place[3]};
}

std::array<TBodyPlace, KBodyCount> CastTransits(double julianDayUT, TZodiac zodiac) {
    CheckRange(julianDayUT);
    if (zodiac != TZodiac::Tropical) {
        Ephemeris().SetSiderealMode(SiderealMode(zodiac), 0.0, 0.0);
    }
    std::array<TBodyPlace, KBodyCount> places;
    for (int32_t body = 0; body < KBodyCount; ++body) {
        places[static_cast<std::size_t>(body)] =
            BodyPlace(static_cast<TBody>(body), julianDayUT, zodiac);
    }
    return places;
}

TChart CastPlanetsOnly(const TBirthMoment& moment) {
    const auto sky = CastTransits(moment.JulianDayUT, moment.Zodiac);
    TChart chart;
    SetPlanets(chart, [&sky](TBody body) { return sky[static_cast<std::size_t>(body)].Longitude; });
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
