// The Lots by day and by night, the reduction of longitudes and the whole signs,
// on hand-made longitudes whose results can be read off.

#include "chart/Lots.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace {

struct TLotCase {
    const char* Name;
    double Ascendant, Sun, Moon;
    bool Diurnal;
    double Fortune, Spirit;
};

void PrintTo(const TLotCase& lot, std::ostream* out) {
    *out << lot.Name;
}

class LotFormulas : public testing::TestWithParam<TLotCase> {};

TEST_P(LotFormulas, FortuneAndSpiritTakeTheMoonAndSunInTheOrderOfTheSect) {
    const TLotCase& lot = GetParam();
    EXPECT_DOUBLE_EQ(LotOfFortune(lot.Ascendant, lot.Sun, lot.Moon, lot.Diurnal), lot.Fortune);
    EXPECT_DOUBLE_EQ(LotOfSpirit(lot.Ascendant, lot.Sun, lot.Moon, lot.Diurnal), lot.Spirit);
}

INSTANTIATE_TEST_SUITE_P(
    DayAndNight, LotFormulas,
    testing::Values(
        // By day Fortune = Asc + Moon - Sun: 100 + 50 - 200 = -50, that is 310.
        TLotCase{"DayBelowZero", 100.0, 200.0, 50.0, true, 310.0, 250.0},
        // By night Fortune = Asc + Sun - Moon: the day's Spirit.
        TLotCase{"NightBelowZero", 100.0, 200.0, 50.0, false, 250.0, 310.0},
        // 350 + 40 - 10 = 380, that is 20.
        TLotCase{"DayPastAFullCircle", 350.0, 10.0, 40.0, true, 20.0, 320.0},
        TLotCase{"NightPastAFullCircle", 350.0, 10.0, 40.0, false, 320.0, 20.0},
        // Sun and Moon together: both Lots on the Ascendant.
        TLotCase{"NewMoon", 123.5, 77.25, 77.25, true, 123.5, 123.5},
        TLotCase{"FullCircleExactly", 0.0, 90.0, 90.0, false, 0.0, 0.0}),
    [](const testing::TestParamInfo<TLotCase>& test) { return std::string(test.param.Name); });

// A constructed chart where every term is a whole degree and no two Lots agree,
// so each formula, and each of its terms, shows in its own result.
constexpr TChartPositions KTerms{.Ascendant = 100.0,
                                 .Sun = 200.0,
                                 .Moon = 50.0,
                                 .Mercury = 190.0,
                                 .Venus = 230.0,
                                 .Mars = 10.0,
                                 .Jupiter = 300.0,
                                 .Saturn = 345.0,
                                 .Diurnal = true};

struct TSevenLotsCase {
    const char* Name;
    bool Diurnal;
    std::array<double, KLotCount> Lots;
};

void PrintTo(const TSevenLotsCase& lots, std::ostream* out) {
    *out << lots.Name;
}

class SevenLots : public testing::TestWithParam<TSevenLotsCase> {};

TEST_P(SevenLots, EachLotTakesItsArcFromTheAscendantInTheOrderOfTheSect) {
    TChartPositions terms = KTerms;
    terms.Diurnal = GetParam().Diurnal;
    const std::array<double, KLotCount> lots = HermeticLots(terms);
    for (int32_t lot = 0; lot < KLotCount; ++lot) {
        EXPECT_DOUBLE_EQ(lots[lot], GetParam().Lots[lot]) << KLotNames[lot];
    }
}

INSTANTIATE_TEST_SUITE_P(
    ConstructedChart, SevenLots,
    testing::Values(
        // By day, Asc + B - A for the arc from A to B:
        //   Fortune   100 + 50 - 200 = -50  -> 310    Spirit  100 + 200 - 50 = 250
        //   Eros      100 + 230 - 250 = 80            Necessity 100 + 310 - 190 = 220
        //   Courage   100 + 310 - 10 = 400  -> 40     Victory 100 + 300 - 250 = 150
        //   Nemesis   100 + 310 - 345 = 65
        TSevenLotsCase{"ByDay", true, {310.0, 250.0, 80.0, 220.0, 40.0, 150.0, 65.0}},
        // By night, Asc + A - B, with the night's Fortune (250) and Spirit (310):
        //   Eros      100 + 310 - 230 = 180           Necessity 100 + 190 - 250 = 40
        //   Courage   100 + 10 - 250 = -140 -> 220    Victory 100 + 310 - 300 = 110
        //   Nemesis   100 + 345 - 250 = 195
        TSevenLotsCase{"ByNight", false, {250.0, 310.0, 180.0, 40.0, 220.0, 110.0, 195.0}}),
    [](const testing::TestParamInfo<TSevenLotsCase>& test) {
        return std::string(test.param.Name);
    });

TEST(SevenLots, ALotJustEitherSideOfASignBoundaryKeepsItsOwnSign) {
    // Courage by day is Asc + Fortune - Mars: Mars a little either side of 20
    // degrees puts Courage a little either side of 30 degrees, the first of
    // Taurus; the other Lots stay where they were.
    for (const auto& [mars, courage, sign] :
         {std::tuple{20.5, 29.5, 0}, std::tuple{19.5, 30.5, 1},
          std::tuple{20.0 + 1e-9, 30.0 - 1e-9, 0}, std::tuple{20.0, 30.0, 1}}) {
        TChartPositions terms = KTerms;
        terms.Mars = mars;
        const std::array<double, KLotCount> lots = HermeticLots(terms);
        EXPECT_NEAR(lots[static_cast<int>(TLot::Courage)], courage, 1e-12) << mars;
        EXPECT_EQ(SignOf(lots[static_cast<int>(TLot::Courage)]), sign) << mars;
        EXPECT_DOUBLE_EQ(lots[static_cast<int>(TLot::Necessity)], 220.0);
    }
}

TEST(ReducedDegrees, EveryValueLandsInTheHalfOpenCircle) {
    EXPECT_DOUBLE_EQ(ReducedDegrees(0.0L), 0.0);
    EXPECT_DOUBLE_EQ(ReducedDegrees(360.0L), 0.0);
    EXPECT_DOUBLE_EQ(ReducedDegrees(-30.0L), 330.0);
    EXPECT_DOUBLE_EQ(ReducedDegrees(725.5L), 5.5);
    EXPECT_DOUBLE_EQ(ReducedDegrees(-725.5L), 354.5);
    // A tiny negative value would round up to 360 itself once stored as a double.
    const double justBelow = ReducedDegrees(-1e-18L);
    EXPECT_GE(justBelow, 0.0);
    EXPECT_LT(justBelow, 360.0);
}

TEST(SignOf, ThirtyDegreesASignFromAries) {
    EXPECT_EQ(SignOf(0.0), 0);
    EXPECT_EQ(SignOf(29.999999), 0);
    EXPECT_EQ(SignOf(30.0), 1);
    EXPECT_EQ(SignOf(199.9), 6);
    EXPECT_EQ(SignOf(359.9999999), 11);
    EXPECT_EQ(SignOf(360.0), 0);
    EXPECT_EQ(SignOf(-0.5), 11);
    EXPECT_EQ(SignOf(-1e-18), SignOf(ReducedDegrees(-1e-18L)));
    EXPECT_EQ(SignOf(std::nextafter(360.0, 0.0)), 11);
}

} // namespace
