// The walk of major and sub periods: the worked listing, the lines of every major,
// the loosing of the bond between majors and within them, and the capacity rule.

#include "StartLog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr int32_t KTableCapacity = 2600;
constexpr double KNoon2000 = 2451545.0; // 2000-01-01 12:00

TMajorWalk Walk(double start, int32_t sign, TYearType yearType, int32_t majors, bool always = true,
                int32_t capacity = KTableCapacity) {
    return TMajorWalk{start, sign, yearType, majors, always, capacity};
}

// Valens level-2 lengths in days: months of each sign x 30.
constexpr double KValensMonths[12] = {450, 240, 600, 750, 570, 600, 240, 450, 360, 810, 900, 360};

struct TListedLine {
    int32_t Level;
    const char* Date; // American, "" where the listing example gives none
    double JulianDay;
    int32_t Sign;
};

TEST(StartMoment, TimeOfDayIsAddedInExtendedPrecision) {
    TDate date;
    date.DateToJulian(2000, 1, 1.0);
    EXPECT_EQ(MomentJulianDay(date.GetJulianDay(), 0.5), 2451545.0L);
    // Unrounded, the sum keeps the time of day to about 1e-13; a double sum of this
    // size keeps it only to about 1e-10.
    const long double moment = MomentJulianDay(2451544.5, 0.1);
    EXPECT_NEAR(static_cast<double>(moment - 2451544.5L), 0.1, 1e-12);
}

TEST(MajorWalkExample, CancerValensTwoMajorsGiveThirtyDataLines) {
    TDate date;
    date.DateToJulian(2000, 1, 1.0);
    const double start = static_cast<double>(MomentJulianDay(date.GetJulianDay(), 0.5));
    const std::vector<TLoggedStart> log = LogMajorWalk(Walk(start, 3, KValens, 2));
    std::vector<TListedLine> expected = {
        {1, "1/1/2000", 2451545, 3},    {2, "1/20/2002", 2452295, 4},
        {2, "8/13/2003", 2452865, 5},   {2, "4/4/2005", 2453465, 6},
        {2, "11/30/2005", 2453705, 7},  {2, "2/23/2007", 2454155, 8},
        {2, "2/18/2008", 2454515, 9},   {2, "5/8/2010", 2455325, 10},
        {2, "10/24/2012", 2456225, 11}, {2, "10/19/2013", 2456585, 12},
        {2, "1/12/2015", 2457035, 13},  {2, "9/9/2015", 2457275, 14},
        {2, "5/1/2017", 2457875, 21},   {2, "7/20/2019", 2458685, 22},
        {2, "1/5/2022", 2459585, 23},   {2, "12/31/2022", 2459945, 24},
        {2, "3/25/2024", 2460395, 25},  {1, "8/22/2024", 2460545, 4},
        {2, "3/15/2026", 2461115, 5}};
    // Lines 22 to 31: Libra .. Cancer, each starting where the sub period before ends.
    for (int32_t sign = 6; sign <= 15; ++sign) {
        const TListedLine& before = expected.back();
        expected.push_back({2, "", before.JulianDay + KValensMonths[before.Sign % 12], sign});
    }
    expected.push_back({2, "12/21/2041", 2466875, 22}); // first after the loosing of the bond
    ASSERT_EQ(log.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("list line " + std::to_string(i + 3));
        EXPECT_EQ(log[i].Start.Level, expected[i].Level);
        EXPECT_EQ(log[i].Start.JulianDay, expected[i].JulianDay);
        EXPECT_EQ(log[i].Start.Sign, expected[i].Sign);
        if (*expected[i].Date != '\0') {
            EXPECT_EQ(AmericanDate(log[i]), expected[i].Date);
        }
    }
}

struct TLinesPerMajor {
    TYearType YearType;
    int32_t Lines[12];
};

std::ostream& operator<<(std::ostream& out, const TLinesPerMajor& row) {
    return out << "year type " << row.YearType;
}

class LinesPerMajor : public testing::TestWithParam<TLinesPerMajor> {};

TEST_P(LinesPerMajor, MatchTheTableForAnyStartMoment) {
    const TLinesPerMajor& row = GetParam();
    for (const double start : {KNoon2000, 0.0, 2299160.3, 5373849.5}) {
        for (int32_t sign = 0; sign < 12; ++sign) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", sign " << sign);
            const std::vector<TLoggedStart> log = LogMajorWalk(Walk(start, sign, row.YearType, 1));
            EXPECT_EQ(static_cast<int32_t>(log.size()), row.Lines[sign]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    YearTypes, LinesPerMajor,
    testing::Values(TLinesPerMajor{KModern, {11, 6, 14, 16, 13, 14, 6, 10, 8, 20, 20, 10}},
                    TLinesPerMajor{KEgyptian, {11, 6, 14, 16, 13, 14, 6, 10, 8, 20, 20, 10}},
                    TLinesPerMajor{KValens, {11, 6, 14, 17, 13, 15, 6, 10, 8, 19, 21, 10}}));

TEST(MajorBond, AlwaysLoosesEveryTwelfthMajorNeverDoesNot) {
    const std::vector<TLoggedStart> always =
        OfLevel(LogMajorWalk(Walk(KNoon2000, 0, KEgyptian, 25, true)), 1);
    const std::vector<TLoggedStart> never =
        OfLevel(LogMajorWalk(Walk(KNoon2000, 0, KEgyptian, 25, false)), 1);
    ASSERT_EQ(always.size(), 25u);
    ASSERT_EQ(never.size(), 25u);
    EXPECT_EQ(always[11].Start.Sign, 11);
    EXPECT_EQ(always[12].Start.Sign, 18); // the 13th major is Libra, opposite Aries
    EXPECT_EQ(always[23].Start.Sign, 29);
    EXPECT_EQ(always[24].Start.Sign, 36); // the 25th is Aries again
    EXPECT_EQ(never[12].Start.Sign, 12);
    EXPECT_EQ(never[24].Start.Sign, 24);
    // The 13th major starts where the 12th ends either way: majors follow on directly.
    EXPECT_EQ(always[12].Start.JulianDay, never[12].Start.JulianDay);
    EXPECT_EQ(always[12].Start.JulianDay, KNoon2000 + 214 * 360.0);
}

TEST(MajorBond, PiscesStartGivesAriesAsSecondMajor) {
    const std::vector<TLoggedStart> majors =
        OfLevel(LogMajorWalk(Walk(KNoon2000, 11, KValens, 2)), 1);
    ASSERT_EQ(majors.size(), 2u);
    EXPECT_EQ(majors[1].Start.Sign, 12);
    EXPECT_EQ(majors[1].Start.JulianDay, KNoon2000 + 4320.0);
    EXPECT_EQ(TChronocrator().LongSignName(majors[1].Start.Sign), "Aries");
}

TEST(MajorBond, SubPeriodsTakeTheOppositeSignAfterTheTwelfth) {
    const std::vector<TLoggedStart> log = LogMajorWalk(Walk(KNoon2000, 9, KModern, 1));
    ASSERT_EQ(log.size(), 20u);
    for (int32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(log[i].Start.Sign, 9 + i);
    }
    for (int32_t i = 12; i < 20; ++i) {
        EXPECT_EQ(log[i].Start.Sign, 9 + i + 6); // 27 = Capricorn + 18 names Cancer
    }
}

class AquariusFill : public testing::TestWithParam<TYearType> {};

TEST_P(AquariusFill, TwentySubPeriodsEndExactlyWithTheMajor) {
    const TYearType yearType = GetParam();
    const std::vector<TLoggedStart> log = LogMajorWalk(Walk(KNoon2000, 10, yearType, 2));
    ASSERT_GT(log.size(), 20u);
    TChronocrator chronocrator;
    chronocrator.CalcPeriod(1, yearType, 10);
    const double majorEnd = KNoon2000 + chronocrator.GetPeriod();
    const TLoggedStart& lastSub = log[19];
    EXPECT_EQ(lastSub.Start.Level, 2);
    EXPECT_EQ(lastSub.Start.Sign, 10 + 19 + 6); // Pisces after the loosing
    chronocrator.CalcPeriod(2, yearType, lastSub.Start.Sign);
    EXPECT_EQ(lastSub.Start.JulianDay + chronocrator.GetPeriod(), majorEnd);
    EXPECT_EQ(log[20].Start.Level, 1);
    EXPECT_EQ(log[20].Start.JulianDay, majorEnd);
    EXPECT_EQ(log[20].Start.Sign, 11);
}

INSTANTIATE_TEST_SUITE_P(ModernAndEgyptian, AquariusFill, testing::Values(KModern, KEgyptian));

TEST(MajorWalkModern, GeminiSubBeginsAt1330AndShowsTheCutDay) {
    const std::vector<TLoggedStart> log = LogMajorWalk(Walk(KNoon2000, 0, KModern, 1));
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[2].Start.Sign, 2);
    EXPECT_EQ(log[2].Start.JulianDay, 2452245.0625);
    EXPECT_EQ(log[2].Day, 1.5625); // 13:30 on the first
    EXPECT_EQ(AmericanDate(log[2]), "12/1/2001");
}

struct TCountCase {
    TYearType YearType;
    int32_t Sign;
    int32_t Majors;
    int32_t Capacity;
    int32_t Starts;
};

std::ostream& operator<<(std::ostream& out, const TCountCase& c) {
    return out << "year type " << c.YearType << ", sign " << c.Sign << ", " << c.Majors
               << " majors, capacity " << c.Capacity;
}

class MajorWalkCount : public testing::TestWithParam<TCountCase> {};

TEST_P(MajorWalkCount, ReportsEveryStartUpToTheCapacity) {
    const TCountCase& c = GetParam();
    const std::vector<TLoggedStart> log =
        LogMajorWalk(Walk(KNoon2000, c.Sign, c.YearType, c.Majors, true, c.Capacity));
    EXPECT_EQ(static_cast<int32_t>(log.size()), c.Starts);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, MajorWalkCount,
    testing::Values(TCountCase{KValens, 9, 200, KTableCapacity, 2511}, // the most at 200
                    TCountCase{KModern, 1, 200, KTableCapacity, 2455}, // the fewest at 200
                    TCountCase{KEgyptian, 1, 200, KTableCapacity, 2455},
                    TCountCase{KValens, 9, 200, 2511, 2511},
                    TCountCase{KValens, 9, 200, 2510, 2510},
                    TCountCase{KValens, 9, 250, KTableCapacity, KTableCapacity},
                    TCountCase{KValens, 9, 200, 0, 0}, TCountCase{KValens, 9, 0, KTableCapacity, 0},
                    TCountCase{KValens, 9, -5, KTableCapacity, 0}));

TEST(MajorWalkCapacity, StopsAtTheCapacityWithTheSameStarts) {
    const std::vector<TLoggedStart> full =
        LogMajorWalk(Walk(KNoon2000, 9, KValens, 250, true, 100000));
    const std::vector<TLoggedStart> capped = LogMajorWalk(Walk(KNoon2000, 9, KValens, 250));
    ASSERT_GT(full.size(), capped.size());
    ASSERT_EQ(capped.size(), static_cast<size_t>(KTableCapacity));
    for (size_t i = 0; i < capped.size(); ++i) {
        ASSERT_EQ(capped[i].Start.JulianDay, full[i].Start.JulianDay) << i;
        ASSERT_EQ(capped[i].Start.Sign, full[i].Start.Sign) << i;
    }
}

} // namespace
