// The level 3 and 4 walk of one sub period: the worked Valens Taurus listing with its
// dates and times, the Modern times, the largest listing, and the strict end test.

#include "StartLog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr double KTaurusStart = 2451994.5; // 2001-03-26 00:00

struct TTimedLine {
    const char* SignName;
    int32_t Sign;
    const char* Date;
    const char* Time;
};

void ExpectLines(const std::vector<TLoggedStart>& actual, const std::vector<TTimedLine>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    const TChronocrator names;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i + 1 << " " << expected[i].SignName);
        EXPECT_EQ(actual[i].Start.Sign, expected[i].Sign);
        EXPECT_EQ(names.LongSignName(actual[i].Start.Sign), expected[i].SignName);
        EXPECT_EQ(AmericanDate(actual[i]), expected[i].Date);
        EXPECT_EQ(ClockTime(actual[i]), expected[i].Time);
    }
}

// The level-4 starts that follow the level-3 start at index level3 of the log.
std::vector<TLoggedStart> Level4Under(const std::vector<TLoggedStart>& log, size_t level3) {
    std::vector<TLoggedStart> found;
    for (size_t i = level3 + 1; i < log.size() && log[i].Start.Level == 4; ++i) {
        found.push_back(log[i]);
    }
    return found;
}

std::vector<size_t> Level3Indices(const std::vector<TLoggedStart>& log) {
    std::vector<size_t> found;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].Start.Level == 3) {
            found.push_back(i);
        }
    }
    return found;
}

class ValensTaurusExample : public testing::Test {
protected:
    const std::vector<TLoggedStart> FLog = LogSubWalk(KValens, KTaurusStart, 1);
};

TEST_F(ValensTaurusExample, GivesSixLevel3AndSeventyOneLevel4Starts) {
    EXPECT_EQ(FLog.size(), 77u); // 80 lines with the 3 header lines
    ExpectLines(OfLevel(FLog, 3), {{"Taurus", 1, "3/26/2001", "12:00 am"},
                                   {"Gemini", 2, "4/15/2001", "12:00 am"},
                                   {"Cancer", 3, "6/4/2001", "12:00 am"},
                                   {"Leo", 4, "8/5/2001", "12:00 pm"},
                                   {"Virgo", 5, "9/22/2001", "12:00 am"},
                                   {"Libra", 6, "11/11/2001", "12:00 am"}});
    const size_t counts[] = {6, 14, 17, 13, 15, 6};
    const std::vector<size_t> level3 = Level3Indices(FLog);
    ASSERT_EQ(level3.size(), 6u);
    for (size_t i = 0; i < level3.size(); ++i) {
        EXPECT_EQ(Level4Under(FLog, level3[i]).size(), counts[i]) << "level-3 period " << i;
    }
}

TEST_F(ValensTaurusExample, GeminiLevel4LoosesTheBondAfterTheTwelfth) {
    const std::vector<size_t> level3 = Level3Indices(FLog);
    ASSERT_EQ(level3.size(), 6u);
    EXPECT_EQ(level3[1], 7u); // list line 10 once the header's 3 lines come first
    ExpectLines(Level4Under(FLog, level3[1]), {{"Gemini", 2, "4/15/2001", "12:00 am"},
                                               {"Cancer", 3, "4/19/2001", "04:00 am"},
                                               {"Leo", 4, "4/24/2001", "09:00 am"},
                                               {"Virgo", 5, "4/28/2001", "08:00 am"},
                                               {"Libra", 6, "5/2/2001", "12:00 pm"},
                                               {"Scorpio", 7, "5/4/2001", "04:00 am"},
                                               {"Sagittarius", 8, "5/7/2001", "07:00 am"},
                                               {"Capricorn", 9, "5/9/2001", "07:00 pm"},
                                               {"Aquarius", 10, "5/15/2001", "10:00 am"},
                                               {"Pisces", 11, "5/21/2001", "04:00 pm"},
                                               {"Aries", 12, "5/24/2001", "04:00 am"},
                                               {"Taurus", 13, "5/27/2001", "07:00 am"},
                                               {"Sagittarius", 20, "5/28/2001", "11:00 pm"},
                                               {"Capricorn", 21, "5/31/2001", "11:00 am"}});
}

TEST_F(ValensTaurusExample, LastLevel3KeepsItsFullLengthPastTheEnd) {
    const std::vector<size_t> level3 = Level3Indices(FLog);
    ASSERT_EQ(level3.size(), 6u);
    EXPECT_EQ(FLog[level3[5]].Start.JulianDay, KTaurusStart + 230.0);
    ExpectLines(Level4Under(FLog, level3[5]), {{"Libra", 6, "11/11/2001", "12:00 am"},
                                               {"Scorpio", 7, "11/12/2001", "04:00 pm"},
                                               {"Sagittarius", 8, "11/15/2001", "07:00 pm"},
                                               {"Capricorn", 9, "11/18/2001", "07:00 am"},
                                               {"Aquarius", 10, "11/23/2001", "10:00 pm"},
                                               {"Pisces", 11, "11/30/2001", "04:00 am"}});
}

TEST(SubWalkModern, TimesComeFromTheModernLengthsWithSecondsCut) {
    const std::vector<TLoggedStart> log = LogSubWalk(KModern, 2451544.5, 0);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[2].Start.Level, 4); // the second level-4 line, Taurus
    EXPECT_EQ(ClockTime(log[2]), "04:05 am");
    // The exact starts are known to a tenth of a second.
    EXPECT_NEAR(MillisecondOfDay(log[2]), 14737500, 50); // 04:05:37.5
    const std::vector<TLoggedStart> level3 = OfLevel(log, 3);
    ASSERT_GE(level3.size(), 2u);
    EXPECT_EQ(AmericanDate(level3[1]), "2/8/2000");
    EXPECT_EQ(ClockTime(level3[1]), "01:07 am");
    EXPECT_NEAR(MillisecondOfDay(level3[1]), 4049900, 50); // 01:07:29.9
}

struct TAquariusCase {
    TYearType YearType;
    size_t Level3;
    bool FillsExactly;
};

std::ostream& operator<<(std::ostream& out, const TAquariusCase& c) {
    return out << "year type " << c.YearType;
}

class AquariusSubPeriod : public testing::TestWithParam<TAquariusCase> {};

// Egyptian Aquarius fills its 900 days exactly at level 3, so the 21st level-3 period
// would begin at the end and is not listed; Valens (Capricorn 67.5 days) lists it.
TEST_P(AquariusSubPeriod, ListsEveryPeriodThatBeginsBeforeTheEnd) {
    const TAquariusCase& c = GetParam();
    const std::vector<TLoggedStart> level3 = OfLevel(LogSubWalk(c.YearType, KTaurusStart, 10), 3);
    ASSERT_EQ(level3.size(), c.Level3);
    EXPECT_EQ(level3[12].Start.Sign, 28); // opposite Aquarius after the twelfth
    const TLoggedStart& last = level3.back();
    const double end =
        last.Start.JulianDay + TChronocrator().Level3Length(c.YearType, last.Start.Sign);
    const double limit = KTaurusStart + 900.0;
    EXPECT_LT(last.Start.JulianDay, limit);
    EXPECT_EQ(end == limit, c.FillsExactly);
    EXPECT_GE(end, limit);
}

INSTANTIATE_TEST_SUITE_P(YearTypes, AquariusSubPeriod,
                         testing::Values(TAquariusCase{KValens, 21, false},
                                         TAquariusCase{KEgyptian, 20, true}));

TEST(AquariusSubPeriod, ValensIsTheLargestListing) {
    EXPECT_EQ(LogSubWalk(KValens, KTaurusStart, 10).size(), 284u); // 287 lines with the header
    for (int32_t sign = 0; sign < 12; ++sign) {
        for (const TYearType yearType : {KModern, KEgyptian, KValens}) {
            EXPECT_LE(LogSubWalk(yearType, KTaurusStart, sign).size(), 284u) << sign;
        }
    }
}

TEST(SubWalkLengths, EveryPeriodLastsItsOwnSignsLength) {
    for (const TYearType yearType : {KModern, KEgyptian, KValens}) {
        SCOPED_TRACE(yearType);
        const std::vector<TLoggedStart> log = LogSubWalk(yearType, KTaurusStart, 5);
        const TChronocrator lengths;
        const std::vector<TLoggedStart> level3 = OfLevel(log, 3);
        for (size_t i = 1; i < level3.size(); ++i) {
            const TPeriodStart& before = level3[i - 1].Start;
            EXPECT_NEAR(level3[i].Start.JulianDay - before.JulianDay,
                        lengths.Level3Length(yearType, before.Sign), 1e-6);
        }
        for (size_t i = 1; i < log.size(); ++i) {
            if (log[i].Start.Level == 4 && log[i - 1].Start.Level == 4) {
                const TPeriodStart& before = log[i - 1].Start;
                EXPECT_NEAR(log[i].Start.JulianDay - before.JulianDay,
                            lengths.Level4Length(yearType, before.Sign), 1e-6);
            }
        }
    }
}

} // namespace
