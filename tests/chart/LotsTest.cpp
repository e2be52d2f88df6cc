// The Lots by day and by night, the reduction of longitudes and the whole signs,
// on hand-made longitudes whose results can be read off.

#include "chart/Lots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
