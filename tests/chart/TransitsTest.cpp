// The sky at a moment: the transits are the chart's own longitudes for the same
// moment and zodiac, the outer planets and the mean node where published, retrograde
// motion where the almanacs give it, the Midheaven from the sidereal time, and a
// moment outside the ephemeris.

#include "chart/Bodies.h"
#include "chart/Chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double J2000 = 2451545.0;

double Separation(double a, double b) {
    return std::remainder(a - b, 360.0);
}

TEST(Transits, AreTheChartsOwnLongitudesInEveryZodiac) {
    for (const TZodiac zodiac : {TZodiac::Tropical, TZodiac::FaganBradley, TZodiac::Lahiri}) {
        for (const double moment : {J2000 + 0.3, 2299160.5, 1721424.5, 2816000.0}) {
            const TChart chart = CastChart({moment, 40.0, 10.0, zodiac});
            const auto transits = CastTransits(moment, zodiac);
            const auto planets = PlanetLongitudes(chart);
            for (int32_t body = 0; body < KPlanetCount; ++body) {
                EXPECT_EQ(transits[static_cast<std::size_t>(body)].Longitude,
                          planets[static_cast<std::size_t>(body)])
                    << BodyName(static_cast<TBody>(body)) << " at " << moment;
            }
        }
    }
}

TEST(Transits, PlaceTheOuterPlanetsAndTheMeanNodeAtJ2000) {
    const auto sky = CastTransits(J2000, TZodiac::Tropical);
    const auto at = [&](TBody body) { return sky[static_cast<std::size_t>(body)]; };
    // Almanac positions for 2000 January 1, 12h: Uranus 14°47' Aquarius, Neptune
    // 3°12' Aquarius, Pluto 11°27' Sagittarius; the mean node by Meeus' (47.7).
    EXPECT_NEAR(Separation(at(TBody::Uranus).Longitude, 314.78), 0.0, 0.1);
    EXPECT_NEAR(Separation(at(TBody::Neptune).Longitude, 303.20), 0.0, 0.1);
    EXPECT_NEAR(Separation(at(TBody::Pluto).Longitude, 251.45), 0.0, 0.1);
    EXPECT_NEAR(Separation(at(TBody::MeanNode).Longitude, 125.04452), 0.0, 0.01);
    EXPECT_TRUE(at(TBody::MeanNode).Retrograde());
    EXPECT_FALSE(at(TBody::Sun).Retrograde());
}

TEST(Transits, MarkMercuryRetrogradeOnlyWithinItsStations) {
    // Mercury stood still on 2023 April 21 and May 15 (UT): retrograde between.
    const double april10 = 2460044.5;
    const double may1 = 2460065.5;
    const double may25 = 2460089.5;
    const auto mercury = [](double moment) {
        return CastTransits(moment, TZodiac::Tropical)[static_cast<std::size_t>(TBody::Mercury)];
    };
    EXPECT_FALSE(mercury(april10).Retrograde());
    EXPECT_TRUE(mercury(may1).Retrograde());
    EXPECT_FALSE(mercury(may25).Retrograde());
}

TEST(Transits, GiveAChartAtAPoleItsPlanetsAlone) {
    const double moment = J2000 + 100.25;
    EXPECT_THROW(CastChart({moment, 90.0, 0.0}), EChartError);
    const TChart pole = CastPlanetsOnly({moment, 90.0, 0.0, TZodiac::Lahiri});
    const TChart elsewhere = CastChart({moment, 10.0, 20.0, TZodiac::Lahiri});
    EXPECT_EQ(PlanetLongitudes(pole), PlanetLongitudes(elsewhere));
    EXPECT_THROW(CastPlanetsOnly({EphemerisFirstDay() - 1.0, -90.0, 0.0}), EChartError);
}

TEST(Transits, RefuseAMomentOutsideTheEphemeris) {
    EXPECT_THROW(CastTransits(EphemerisLastDay() + 1.0, TZodiac::Tropical), EChartError);
    EXPECT_THROW(CastTransits(std::nan(""), TZodiac::Tropical), EChartError);
}

// The Midheaven is the ecliptic degree whose right ascension is the local sidereal
// time (Meeus 12.4 for the mean sidereal time, the mean obliquity of J2000): good to
// the nutation's few arc seconds.
TEST(Midheaven, CulminatesAtTheLocalSiderealTime) {
    for (const double moment : {J2000, J2000 + 1234.567, 2440000.25}) {
        for (const double longitude : {-74.0, 0.0, 139.7}) {
            const TChart chart = CastChart({moment, 35.0, longitude});
            const double t = (moment - J2000) / 36525.0;
            const double sidereal =
                280.46061837 + 360.98564736629 * (moment - J2000) + 0.000387933 * t * t + longitude;
            const double ramc = sidereal * std::numbers::pi / 180.0;
            const double obliquity = 23.4392911 * std::numbers::pi / 180.0;
            const double expected =
                std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(obliquity)) * 180.0 /
                std::numbers::pi;
            EXPECT_NEAR(Separation(chart.Midheaven, expected), 0.0, 0.01) << moment;
            EXPECT_GE(chart.Midheaven, 0.0);
            EXPECT_LT(chart.Midheaven, 360.0);
        }
    }
}

} // namespace
