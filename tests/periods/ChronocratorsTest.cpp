// TChronocrator: every period length of every sign and year type, bit for bit, the
// names, the loosing of the bond and the reduction of grown sign numbers.

#include "periods/Chronocrators.h"
#include "YearTypes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

testing::AssertionResult BitEqual(double actual, double expected) {
    if (std::bit_cast<uint64_t>(actual) == std::bit_cast<uint64_t>(expected)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected) << " bit for bit";
}

// One sign's row of the length tables: levels 1 and 2 per year type, levels 3 and 4
// for Modern and for Egyptian (Valens equals Egyptian but for Capricorn).
struct TSignRow {
    const char* LongName;
    const char* ShortName;
    double Level1[3];
    double Level2[3];
    double Level3Modern;
    double Level4Modern;
    double Level3Egyptian;
    double Level4Egyptian;
};

const TSignRow KSignRows[12] = {
    {"Aries",
     "Ar",
     {5478.75, 5400, 5400},
     {456.5625, 450, 450},
     38.046873749999996,
     3.1705728124999997,
     37.5,
     3.125},
    {"Taurus",
     "Ta",
     {2922, 2880, 2880},
     {243.5, 240, 240},
     20.291666,
     1.6909721666666666,
     20,
     1.6666666666666667},
    {"Gemini",
     "Ge",
     {7305, 7200, 7200},
     {608.75, 600, 600},
     50.729164999999995,
     4.2274304166666665,
     50,
     4.166666666666667},
    {"Cancer",
     "Cn",
     {9131.25, 9000, 9000},
     {760.9375, 750, 750},
     63.41145625,
     5.284288020833333,
     62.5,
     5.208333333333333},
    {"Leo",
     "Le",
     {6939.75, 6840, 6840},
     {578.3125, 570, 570},
     48.19270675,
     4.016058895833333,
     47.5,
     3.9583333333333335},
    {"Virgo",
     "Vi",
     {7305, 7200, 7200},
     {608.75, 600, 600},
     50.729164999999995,
     4.2274304166666665,
     50,
     4.166666666666667},
    {"Libra",
     "Li",
     {2922, 2880, 2880},
     {243.5, 240, 240},
     20.291666,
     1.6909721666666666,
     20,
     1.6666666666666667},
    {"Scorpio",
     "Sc",
     {5478.75, 5400, 5400},
     {456.5625, 450, 450},
     38.046873749999996,
     3.1705728124999997,
     37.5,
     3.125},
    {"Sagittarius", "Sa", {4383, 4320, 4320}, {365.25, 360, 360}, 30.437499, 2.53645825, 30, 2.5},
    {"Capricorn",
     "Cp",
     {10957.5, 10800, 9720},
     {913.125, 900, 810},
     76.09374749999999,
     6.341145624999999,
     75,
     6.25},
    {"Aquarius",
     "Aq",
     {10957.5, 10800, 10800},
     {913.125, 900, 900},
     76.09374749999999,
     6.341145624999999,
     75,
     6.25},
    {"Pisces", "Pi", {4383, 4320, 4320}, {365.25, 360, 360}, 30.437499, 2.53645825, 30, 2.5}};

constexpr int32_t KCapricorn = 9;

class SignTable : public testing::TestWithParam<int32_t> {
protected:
    const TSignRow& Row() const { return KSignRows[GetParam()]; }
    TChronocrator FChronocrator;
};

TEST_P(SignTable, MajorAndSubPeriodsAreExactForEveryYearType) {
    for (TYearType yearType : {KModern, KEgyptian, KValens}) {
        SCOPED_TRACE(yearType);
        FChronocrator.CalcPeriod(1, yearType, GetParam());
        EXPECT_TRUE(BitEqual(FChronocrator.GetPeriod(), Row().Level1[Column(yearType)]));
        FChronocrator.CalcPeriod(2, yearType, GetParam());
        EXPECT_TRUE(BitEqual(FChronocrator.GetPeriod(), Row().Level2[Column(yearType)]));
    }
}

TEST_P(SignTable, Level3And4LengthsAreTheTabledDoubles) {
    const int32_t sign = GetParam();
    const bool valensCapricorn = sign == KCapricorn;
    EXPECT_TRUE(BitEqual(FChronocrator.Level3Length(KModern, sign), Row().Level3Modern));
    EXPECT_TRUE(BitEqual(FChronocrator.Level4Length(KModern, sign), Row().Level4Modern));
    EXPECT_TRUE(BitEqual(FChronocrator.Level3Length(KEgyptian, sign), Row().Level3Egyptian));
    EXPECT_TRUE(BitEqual(FChronocrator.Level4Length(KEgyptian, sign), Row().Level4Egyptian));
    EXPECT_TRUE(BitEqual(FChronocrator.Level3Length(KValens, sign),
                         valensCapricorn ? 67.5 : Row().Level3Egyptian));
    EXPECT_TRUE(BitEqual(FChronocrator.Level4Length(KValens, sign),
                         valensCapricorn ? 5.625 : Row().Level4Egyptian));
}

TEST_P(SignTable, GrownSignNumbersReduceModulo12) {
    const int32_t sign = GetParam();
    for (int32_t grown : {sign + 12, sign + 24, sign + 600}) {
        SCOPED_TRACE(grown);
        EXPECT_EQ(FChronocrator.LongSignName(grown), Row().LongName);
        EXPECT_EQ(FChronocrator.ShortSignName(grown), Row().ShortName);
        for (TYearType yearType : {KModern, KEgyptian, KValens}) {
            FChronocrator.CalcPeriod(2, yearType, grown);
            EXPECT_TRUE(BitEqual(FChronocrator.GetPeriod(), Row().Level2[Column(yearType)]));
            EXPECT_TRUE(BitEqual(FChronocrator.Level3Length(yearType, grown),
                                 FChronocrator.Level3Length(yearType, sign)));
            EXPECT_TRUE(BitEqual(FChronocrator.Level4Length(yearType, grown),
                                 FChronocrator.Level4Length(yearType, sign)));
        }
    }
    EXPECT_EQ(FChronocrator.LongSignName(sign), Row().LongName);
    EXPECT_EQ(FChronocrator.ShortSignName(sign), Row().ShortName);
}

INSTANTIATE_TEST_SUITE_P(TwelveSigns, SignTable, testing::Range(0, 12),
                         [](const testing::TestParamInfo<int32_t>& sign) {
                             return std::string(KSignRows[sign.param].LongName);
                         });

TEST(SignYears, TwelveSignsAddUpTo214Or211Years) {
    TChronocrator chronocrator;
    for (const auto& [yearType, years] :
         {std::pair{KModern, 214}, {KEgyptian, 214}, {KValens, 211}}) {
        SCOPED_TRACE(yearType);
        long double total = 0;
        for (int32_t sign = 0; sign < 12; ++sign) {
            chronocrator.CalcPeriod(2, yearType, sign);
            total += chronocrator.GetPeriod();
        }
        EXPECT_EQ(total, years * (yearType == KModern ? 30.4375L : 30.0L));
    }
}

TEST(ExtendedProducts, Level4OfModernCancerIsNotThePlainDoubleProduct) {
    const TChronocrator chronocrator;
    const double plain = (125.0 / 24.0) * 1.0145833;
    EXPECT_TRUE(BitEqual(plain, 5.2842880208333325));
    EXPECT_TRUE(BitEqual(chronocrator.Level4Length(KModern, 3), 5.284288020833333));
}

TEST(ExtendedProducts, ModernFactorIsTheDecimalNotTheYearRatio) {
    const TChronocrator chronocrator;
    EXPECT_TRUE(BitEqual(chronocrator.Level3Length(KModern, 0), 38.046873749999996));
    EXPECT_LT(chronocrator.Level3Length(KModern, 0), 37.5 * 365.25 / 360.0);
}

TEST(PeriodState, NewObjectReportsZeroAndResultsStayUntilTheNextCalc) {
    TChronocrator chronocrator;
    EXPECT_EQ(chronocrator.GetPeriod(), 0.0);
    EXPECT_EQ(chronocrator.GetSign(), 0);
    chronocrator.CalcPeriod(2, KModern, 9);
    EXPECT_EQ(chronocrator.GetPeriod(), 913.125);
    chronocrator.Level3Length(KEgyptian, 2);
    chronocrator.LooseBond(3);
    EXPECT_EQ(chronocrator.GetPeriod(), 913.125);
    EXPECT_EQ(chronocrator.GetPeriod(), 913.125);
    chronocrator.CalcPeriod(1, KValens, 9);
    EXPECT_EQ(chronocrator.GetPeriod(), 9720.0);
    chronocrator.CalcPeriod(1, KEgyptian, 21);
    EXPECT_EQ(chronocrator.GetPeriod(), 10800.0);
}

TEST(LooseBond, AddsSixWithoutReducing) {
    TChronocrator chronocrator;
    for (const auto& [sign, loosed] : {std::pair{11, 17}, {14, 20}, {0, 6}, {600, 606}}) {
        SCOPED_TRACE(sign);
        chronocrator.LooseBond(sign);
        EXPECT_EQ(chronocrator.GetSign(), loosed);
    }
    EXPECT_EQ(chronocrator.LongSignName(17), "Virgo");
    EXPECT_EQ(chronocrator.LongSignName(21), "Capricorn");
    EXPECT_EQ(chronocrator.ShortSignName(18), "Li");
}

} // namespace
