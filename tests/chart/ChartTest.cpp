// The chart against published values: the Sun, the Moon and Venus of Meeus' worked
// examples, the other planets at published conjunctions and an opposition, the
// Ascendant from the sidereal time of another, the sidereal modes at J2000, the
// sect and the seven Lots, and the errors with their texts.

#include "chart/Chart.h"

#include "chart/Coordinates.h"
#include "chart/Lots.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double ArcSecond = 1.0 / 3600.0;

// Meeus gives his examples in Dynamical Time; the chart takes Universal Time.
// Delta T in 1992 was 59 s (IERS); half a second more or less moves the Moon by a
// quarter of an arc second.
constexpr double DeltaT1992 = 59.0 / 86400.0;

double DegreesOf(double degrees, double minutes, double seconds) {
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

// The smallest angle from b to a, in degrees.
double Separation(double a, double b) {
    return std::remainder(a - b, 360.0);
}

TBirthMoment MomentAt(double julianDayUT, double latitude = 0.0, double longitude = 0.0,
                      TZodiac zodiac = TZodiac::Tropical) {
    return TBirthMoment{julianDayUT, latitude, longitude, zodiac};
}

TEST(ChartAgainstMeeus, TheSunsApparentLongitudeOfExample25b) {
    // Meeus, Astronomical Algorithms, 2nd ed., example 25.b (the full VSOP87
    // theory): 1992 October 13.0 TD, JDE 2448908.5, apparent longitude
    // 199°54'21.818". The Moshier ephemeris promises about 1" for the Sun.
    const TChart chart = CastChart(MomentAt(2448908.5 - DeltaT1992));
    EXPECT_NEAR(Separation(chart.Sun, DegreesOf(199, 54, 21.818)), 0.0, 1.0 * ArcSecond);
}

TEST(ChartAgainstMeeus, TheMoonsApparentLongitudeOfExample47a) {
    // Meeus, example 47.a: 1992 April 12.0 TD, JDE 2448724.5, geometric longitude
    // 133.162655° plus the nutation in longitude 0.004610°. Meeus' truncated lunar
    // theory is good to about 10"; the Moshier Moon to a few arc seconds: 5".
    const TChart chart = CastChart(MomentAt(2448724.5 - DeltaT1992));
    EXPECT_NEAR(Separation(chart.Moon, 133.162655 + 0.004610), 0.0, 5.0 * ArcSecond);
}

TEST(ChartAgainstMeeus, VenussApparentLongitudeOfExample33a) {
    // Meeus, example 33.a (the full VSOP87 theory): 1992 December 20.0 TD, JDE
    // 2448976.5, apparent geocentric longitude 313.08102 degrees. The Moshier
    // ephemeris promises about 1" for the planets: 2".
    const TChart chart = CastChart(MomentAt(2448976.5 - DeltaT1992));
    EXPECT_NEAR(Separation(chart.Venus, 313.08102), 0.0, 2.0 * ArcSecond);
}

struct TPlanetEvent {
    const char* Name;
    double JulianDayUT;
    double TChart::*First;
    double TChart::*Second;
    double Elongation; // of the first from the second, degrees
    double Tolerance;  // degrees: the published minute, at the pair's relative motion
};

void PrintTo(const TPlanetEvent& event, std::ostream* out) {
    *out << event.Name;
}

class PlanetEvents : public testing::TestWithParam<TPlanetEvent> {};

TEST_P(PlanetEvents, EachPlanetStandsWhereThePublishedEventPutsIt) {
    const TPlanetEvent& event = GetParam();
    const TChart chart = CastChart(MomentAt(event.JulianDayUT));
    EXPECT_NEAR(Separation(chart.*event.First - chart.*event.Second, event.Elongation), 0.0,
                event.Tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Published, PlanetEvents,
    testing::Values(
        // Each published moment to the minute; the tolerance is five minutes of the
        // pair's relative motion there, far less than a planet mistaken for another.
        // The transit of Mercury of 2019 November 11: inferior conjunction in
        // longitude at 15:22 UT; Mercury falls back 2.3 degrees a day on the Sun.
        TPlanetEvent{"MercuryTransit2019", 2458798.5 + (15.0 + 22.0 / 60.0) / 24.0,
                     &TChart::Mercury, &TChart::Sun, 0.0, 0.008},
        // The transit of Venus of 2012 June 6: inferior conjunction at 01:10 UT;
        // 1.6 degrees a day.
        TPlanetEvent{"VenusTransit2012", 2456084.5 + (1.0 + 10.0 / 60.0) / 24.0, &TChart::Venus,
                     &TChart::Sun, 0.0, 0.006},
        // Mars at opposition on 2003 August 28, 17:56 UT; 1.2 degrees a day.
        TPlanetEvent{"MarsOpposition2003", 2452879.5 + (17.0 + 56.0 / 60.0) / 24.0, &TChart::Mars,
                     &TChart::Sun, 180.0, 0.005},
        // The great conjunction of Jupiter and Saturn, 2020 December 21, 18:20 UT; they
        // part by 0.1 degrees a day, so here half an hour.
        TPlanetEvent{"GreatConjunction2020", 2459204.5 + (18.0 + 20.0 / 60.0) / 24.0,
                     &TChart::Jupiter, &TChart::Saturn, 0.0, 0.002}),
    [](const testing::TestParamInfo<TPlanetEvent>& test) { return std::string(test.param.Name); });

TEST(ChartAgainstPublished, TheGreatConjunctionOf2020FellAt0Aquarius29) {
    const TChart chart = CastChart(MomentAt(2459204.5 + (18.0 + 20.0 / 60.0) / 24.0));
    EXPECT_EQ(ZodiacPositionText(chart.Jupiter), "0\u00B029' Aquarius");
    EXPECT_EQ(ZodiacPositionText(chart.Saturn), "0\u00B029' Aquarius");
}

// The Ascendant of a place from its apparent local sidereal time, the true
// obliquity and the latitude (Meeus, chapter 14 and the usual formula).
double AscendantFrom(double localSiderealDegrees, double obliquity, double latitude) {
    const double radian = std::numbers::pi / 180.0;
    const double theta = localSiderealDegrees * radian;
    const double epsilon = obliquity * radian;
    const double phi = latitude * radian;
    const double ascendant = std::atan2(std::cos(theta), -(std::sin(theta) * std::cos(epsilon) +
                                                           std::tan(phi) * std::sin(epsilon)));
    return ReducedDegrees(ascendant / radian);
}

TEST(ChartAgainstMeeus, TheAscendantFromTheSiderealTimeOfExamples12bAnd13b) {
    // Meeus, examples 12.b and 13.b: 1987 April 10, 19h21m00s UT, apparent sidereal
    // time at Greenwich 8h34m56.853s; the U.S. Naval Observatory at Washington,
    // 77°03'56" W, 38°55'17" N; example 22.a: true obliquity 23°26'36.850".
    const double latitude = DegreesOf(38, 55, 17);
    const double longitude = -DegreesOf(77, 3, 56);
    const double greenwichSidereal = DegreesOf(8, 34, 56.853) * 15.0;
    const double expected =
        AscendantFrom(greenwichSidereal + longitude, DegreesOf(23, 26, 36.850), latitude);
    const TChart chart =
        CastChart(MomentAt(2446895.5 + (19.0 + 21.0 / 60.0) / 24.0, latitude, longitude));
    EXPECT_NEAR(Separation(chart.Ascendant, expected), 0.0, 2.0 * ArcSecond);
    EXPECT_EQ(ZodiacPositionText(chart.Ascendant), "29\u00B012' Leo");
}

TEST(SiderealModes, TheMeanAyanamsasAtJ2000) {
    // J2000.0 is JD 2451545.0 TT, 64 s after the same Julian Day in UT; the
    // ayanamsa moves 0.05" a day. The values the Swiss Ephemeris defines its modes
    // by, at J2000: Fagan/Bradley 24°44'25.08" (the synetic vernal point
    // 5°57'28.76" Pisces at 1950.0, carried forward), Lahiri 23°51'25.53" (the
    // Indian Astronomical Ephemeris' 23°15'00.658" of 1956 March 21, carried
    // forward).
    const double j2000 = 2451545.0 - 64.0 / 86400.0;
    EXPECT_NEAR(MeanAyanamsa(TZodiac::FaganBradley, j2000), DegreesOf(24, 44, 25.08),
                0.1 * ArcSecond);
    EXPECT_NEAR(MeanAyanamsa(TZodiac::Lahiri, j2000), DegreesOf(23, 51, 25.53), 0.1 * ArcSecond);
    EXPECT_EQ(MeanAyanamsa(TZodiac::Tropical, j2000), 0.0);
}

TEST(SiderealModes, EveryLongitudeMovesBackByTheAyanamsa) {
    const TBirthMoment tropical = MomentAt(2451545.0, 51.5, -0.1);
    const TChart reference = CastChart(tropical);
    for (TZodiac zodiac : {TZodiac::FaganBradley, TZodiac::Lahiri}) {
        TBirthMoment sidereal = tropical;
        sidereal.Zodiac = zodiac;
        const TChart chart = CastChart(sidereal);
        EXPECT_GT(chart.Ayanamsa, 23.8);
        for (const auto& [shifted, original] : {std::pair{chart.Sun, reference.Sun},
                                                {chart.Moon, reference.Moon},
                                                {chart.Ascendant, reference.Ascendant}}) {
            EXPECT_NEAR(Separation(original - chart.Ayanamsa, shifted), 0.0, 0.1 * ArcSecond);
        }
        EXPECT_EQ(chart.Diurnal, reference.Diurnal);
    }
}

struct TSectCase {
    const char* Name;
    double JulianDayUT;
    bool Diurnal;
};

void PrintTo(const TSectCase& sect, std::ostream* out) {
    *out << sect.Name << ": JD " << std::setprecision(17) << sect.JulianDayUT
         << (sect.Diurnal ? " is day" : " is night");
}

class ChartSect : public testing::TestWithParam<TSectCase> {};

// A Lot as the arc from one point to another cast from the Ascendant, by the sect.
double Cast(const TChart& chart, double from, double to) {
    return chart.Ascendant + (chart.Diurnal ? to - from : from - to);
}

TEST_P(ChartSect, TheSevenLotsFollowTheSectOfTheSun) {
    const TSectCase& sect = GetParam();
    // London, 51°30'N 0°07'W.
    const TChart chart = CastChart(MomentAt(sect.JulianDayUT, 51.5, -7.0 / 60.0));
    EXPECT_EQ(chart.Diurnal, sect.Diurnal);
    const double fortune = Cast(chart, chart.Sun, chart.Moon);
    const double spirit = Cast(chart, chart.Moon, chart.Sun);
    const double expected[KLotCount] = {fortune,
                                        spirit,
                                        Cast(chart, spirit, chart.Venus),
                                        Cast(chart, chart.Mercury, fortune),
                                        Cast(chart, chart.Mars, fortune),
                                        Cast(chart, spirit, chart.Jupiter),
                                        Cast(chart, chart.Saturn, fortune)};
    for (int32_t lot = 0; lot < KLotCount; ++lot) {
        EXPECT_NEAR(Separation(chart.Lots[lot], expected[lot]), 0.0, 1e-9) << KLotNames[lot];
        EXPECT_EQ(chart.LotSigns[lot], SignOf(chart.Lots[lot])) << KLotNames[lot];
    }
    // By day and by night alike Spirit mirrors Fortune in the Ascendant.
    EXPECT_NEAR(Separation(chart.Lot(TLot::Spirit), 2.0 * chart.Ascendant - fortune), 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    London, ChartSect,
    testing::Values(
        // 2000 January 1: the Sun culminates near 12:03 UT, sets near 16:02, rises
        // near 08:06 (Astronomical Almanac for London).
        TSectCase{"NoonIsDay", 2451545.0, true}, TSectCase{"MidnightIsNight", 2451544.5, false},
        TSectCase{"HalfAnHourBeforeSunsetIsDay", 2451545.0 + 3.5 / 24.0, true},
        TSectCase{"HalfAnHourAfterSunsetIsNight", 2451545.0 + 4.5 / 24.0, false},
        TSectCase{"HalfAnHourAfterSunriseIsDay", 2451544.5 + 8.6 / 24.0, true}),
    [](const testing::TestParamInfo<TSectCase>& test) { return std::string(test.param.Name); });

TEST(ChartLots, TheSevenLotsOfLondonOnTheFirstDayOf2000ByDayAndByNight) {
    // The positions as the chart gives them (its Sun, Moon and Venus checked against
    // Meeus and its planets against the published events above), and the Lots
    // worked from them by hand to the minute.
    //   12:05:20 UT, day: Asc 26°55' Aries (26.92), Sun 280.37, Moon 223.37, Mercury
    //   271.88, Venus 241.57, Mars 327.95, Jupiter 25.25, Saturn 40.38.
    //     Fortune 26.92 + 223.37 - 280.37 = 329.92     Spirit 26.92 + 280.37 - 223.37 = 83.92
    //     Eros 26.92 + 241.57 - 83.92 = 184.57         Necessity 26.92 + 329.92 - 271.88 = 84.96
    //     Courage 26.92 + 329.92 - 327.95 = 28.89      Victory 26.92 + 25.25 - 83.92 = 328.25
    //     Nemesis 26.92 + 329.92 - 40.38 = 316.46
    //   00:00 UT, night: Asc 6°56' Libra (186.93), Sun 279.85, Moon 217.28, Mercury
    //   271.10, Venus 240.95, Mars 327.57, Jupiter 25.22, Saturn 40.40.
    //     Fortune 186.93 + 279.85 - 217.28 = 249.50    Spirit 186.93 + 217.28 - 279.85 = 124.36
    //     Eros 186.93 + 124.36 - 240.95 = 70.34        Necessity 186.93 + 271.10 - 249.50 = 208.53
    //     Courage 186.93 + 327.57 - 249.50 = 265.00    Victory 186.93 + 124.36 - 25.22 = 286.07
    //     Nemesis 186.93 + 40.40 - 249.50 = 337.83
    const struct {
        double JulianDayUT;
        bool Diurnal;
        const char* Ascendant;
        std::array<const char*, KLotCount> Lots;
    } charts[] = {
        {2451545.0 + 320.0 / 86400.0,
         true,
         "26\u00B055' Aries",
         {"29\u00B055' Aquarius", "23\u00B055' Gemini", "4\u00B033' Libra", "24\u00B057' Gemini",
          "28\u00B053' Aries", "28\u00B014' Aquarius", "16\u00B027' Aquarius"}},
        {2451544.5,
         false,
         "6\u00B056' Libra",
         {"9\u00B030' Sagittarius", "4\u00B022' Leo", "10\u00B021' Gemini", "28\u00B032' Libra",
          "25\u00B000' Sagittarius", "16\u00B005' Capricorn", "7\u00B050' Pisces"}}};
    for (const auto& [julianDay, diurnal, ascendant, lots] : charts) {
        const TChart chart = CastChart(MomentAt(julianDay, 51.5, -7.0 / 60.0));
        EXPECT_EQ(chart.Diurnal, diurnal);
        EXPECT_EQ(ZodiacPositionText(chart.Ascendant), ascendant);
        for (int32_t lot = 0; lot < KLotCount; ++lot) {
            EXPECT_EQ(ZodiacPositionText(chart.Lots[lot]), lots[lot]) << KLotNames[lot];
        }
    }
}

TEST(ChartLots, ALotWithinADegreeOfASignBoundaryKeepsItsSign) {
    // 2000 January 1 in London, a day chart: Fortune crosses from Aquarius into
    // Pisces at about 12:05:27 UT. The sign and the text of its degree agree on
    // either side of the boundary.
    const struct {
        double Seconds;
        int32_t Sign;
        const char* Text;
    } sides[] = {{320.0, 10, "29\u00B055' Aquarius"}, {340.0, 11, "0\u00B006' Pisces"}};
    for (const auto& [seconds, sign, text] : sides) {
        const TChart chart = CastChart(MomentAt(2451545.0 + seconds / 86400.0, 51.5, -7.0 / 60.0));
        EXPECT_TRUE(chart.Diurnal);
        EXPECT_NEAR(Separation(chart.Lot(TLot::Fortune), 330.0), 0.0, 0.2);
        EXPECT_EQ(chart.LotSign(TLot::Fortune), sign);
        EXPECT_EQ(ZodiacPositionText(chart.Lot(TLot::Fortune)), text);
    }
}

struct TErrorCase {
    const char* Name;
    TBirthMoment Moment;
    const char* Message;
};

void PrintTo(const TErrorCase& error, std::ostream* out) {
    *out << error.Name << ": \"" << error.Message << "\"";
}

class ChartErrors : public testing::TestWithParam<TErrorCase> {};

TEST_P(ChartErrors, SayWhatIsWrong) {
    const TErrorCase& error = GetParam();
    try {
        CastChart(error.Moment);
        ADD_FAILURE() << "no error";
    } catch (const EChartError& thrown) {
        EXPECT_EQ(thrown.Message(), error.Message);
    }
}

const char* const OutOfRange = "The moment lies outside the range of the ephemeris, -3001-02-28 "
                               "to 3003-04-29 (astronomical years: -3001 is 3002 BC)";

INSTANTIATE_TEST_SUITE_P(
    Inputs, ChartErrors,
    testing::Values(
        TErrorCase{"BeforeTheEphemeris", MomentAt(EphemerisFirstDay() - 0.001), OutOfRange},
        TErrorCase{"AfterTheEphemeris", MomentAt(EphemerisLastDay() + 0.001), OutOfRange},
        TErrorCase{"NotANumber", MomentAt(std::nan("")), OutOfRange},
        TErrorCase{"LatitudeBeyondThePole", MomentAt(2451545.0, 90.5),
                   "The latitude must lie between 90 degrees south and 90 north"},
        TErrorCase{"LongitudeBeyondTheDateLine", MomentAt(2451545.0, 0.0, -180.5),
                   "The longitude must lie between 180 degrees west and 180 east"},
        TErrorCase{"NorthPole", MomentAt(2451545.0, 90.0),
                   "At a pole the horizon has no east, so the chart has no Ascendant"},
        TErrorCase{"SouthPole", MomentAt(2451545.0, -90.0),
                   "At a pole the horizon has no east, so the chart has no Ascendant"}),
    [](const testing::TestParamInfo<TErrorCase>& test) { return std::string(test.param.Name); });

TEST(ChartRange, BothEndsOfTheEphemerisGiveCharts) {
    EXPECT_NO_THROW(CastChart(MomentAt(EphemerisFirstDay())));
    EXPECT_NO_THROW(CastChart(MomentAt(EphemerisLastDay())));
    // Delta T at 3000 BC is most of a day; the ends lie a little before the TT ones.
    EXPECT_LT(EphemerisFirstDay(), 625000.5);
    EXPECT_GT(EphemerisFirstDay(), 624999.5);
    EXPECT_LT(EphemerisLastDay(), 2818000.5);
    EXPECT_GT(EphemerisLastDay(), 2818000.4);
}

} // namespace
