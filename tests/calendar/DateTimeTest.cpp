// Conversions of TDate between calendar dates and Julian Days: the worked cases with
// their intermediate rules, published reference values, the reform switch, and the
// failure behaviour.

#include "calendar/DateTime.h"
#include "rtl/Errors.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Tests TDate, which holds a calendar date and a Julian Day side by side. DateToJulian sets the
// Julian Day from its arguments, JulianToDate sets year, month and day from its argument, and
// neither updates the other side. Tables of cases run through parameterized tests, compared
// exactly for the worked cases and within a tolerance for the published values. Other tests take
// one object through several calls, to show that results do not depend on earlier ones and that a
// failed conversion leaves the stored values alone.
struct TDateCase {
    int32_t Year;
    int32_t Month;
    double Day;
    double JulianDay;
};

std::ostream& operator<<(std::ostream& out, const TDateCase& c) {
    return out << c.Year << "-" << c.Month << "-" << c.Day << " / JD " << c.JulianDay;
}

// A new TDate for each call, so the result can serve as the reference for an object that was used
// before.
double JulianDayOf(int32_t year, int32_t month, double day) {
    TDate date;
    date.DateToJulian(year, month, day);
    return date.GetJulianDay();
}

// Date to Julian Day, exactly. Each case names the rule that decides it.
class DateToJulianExact : public testing::TestWithParam<TDateCase> {};

TEST_P(DateToJulianExact, GivesTheJulianDayExactly) {
    const TDateCase& c = GetParam();
    EXPECT_EQ(JulianDayOf(c.Year, c.Month, c.Day), c.JulianDay);
}

// B follows from A as 2 - A + A / 4 in whole numbers: 2 - 19 + 4 = -13 for 2000 and 2 - 100 + 25 =
// -73 for 10000. At the switch, October 5 would be one day after 2299159.5, but B takes ten days
// off and leaves 2299150.5.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, DateToJulianExact,
    testing::Values(TDateCase{2000, 1, 1.0, 2451544.5},      // Gregorian, A 19, B -13
                    TDateCase{1582, 10, 4.0, 2299159.5},     // last Julian-rule day
                    TDateCase{1582, 10, 4.999, 2299160.499}, // still before the switch
                    TDateCase{1582, 10, 5.0, 2299150.5},     // equal decimal years: Gregorian
                    TDateCase{1582, 10, 15.0, 2299160.5},    // first Gregorian calendar day
                    TDateCase{-4712, 1, 1.0, -0.5},          // Julian, Y -4713, M 13
                    TDateCase{333, 1, 27.5, 1842713.0},      // Julian
                    TDateCase{1957, 10, 4.81, 2436116.31},   // Gregorian
                    TDateCase{2023, 2, 31.0, 2460006.5},     // not validated: 2023-03-03
                    TDateCase{10000, 12, 31.0, 5373849.5},   // A 100, B -73
                    TDateCase{1500, 2, 29.0, 2268991.5},     // Julian leap day of a year
                    TDateCase{1500, 3, 1.0, 2268992.5}));    // that the Gregorian rule skips

// Reference values from Jean Meeus, "Astronomical Algorithms", 2nd ed. (1998), chapter 7:
// examples 7.a, 7.b and 7.c, the table of Julian Days on page 62 and the exercise answer
// -584 May 28.63 = JD 1507900.13. Meeus gives the fractions to 0.1 or 0.01 day.
const TDateCase KMeeusCases[] = {
    {1957, 10, 4.81, 2436116.31}, {333, 1, 27.5, 1842713.0},   {2000, 1, 1.5, 2451545.0},
    {1999, 1, 1.0, 2451179.5},    {1987, 1, 27.0, 2446822.5},  {1987, 6, 19.5, 2446966.0},
    {1988, 1, 27.0, 2447187.5},   {1988, 6, 19.5, 2447332.0},  {1900, 1, 1.0, 2415020.5},
    {1600, 1, 1.0, 2305447.5},    {1600, 12, 31.0, 2305812.5}, {837, 4, 10.3, 2026871.8},
    {-123, 12, 31.0, 1676496.5},  {-122, 1, 1.0, 1676497.5},   {-1000, 7, 12.5, 1356001.0},
    {-1000, 2, 29.0, 1355866.5},  {-1001, 8, 17.9, 1355671.4}, {-4712, 1, 1.5, 0.0},
    {-584, 5, 28.63, 1507900.13}};
// A millionth of a day is about 0.09 seconds. Doubles near 2.4 million lie about 5e-10 apart, so a
// fraction such as .81 does not come back exactly and needs some room.
constexpr double KMeeusTolerance = 1e-6;

class MeeusReference : public testing::TestWithParam<TDateCase> {};

TEST_P(MeeusReference, DateGivesThePublishedJulianDay) {
    const TDateCase& c = GetParam();
    EXPECT_NEAR(JulianDayOf(c.Year, c.Month, c.Day), c.JulianDay, KMeeusTolerance);
}

TEST_P(MeeusReference, JulianDayGivesThePublishedDate) {
    const TDateCase& c = GetParam();
    TDate date;
    // Starts from the published number, not from DateToJulian's result, so an error in one
    // direction cannot hide one in the other.
    date.JulianToDate(c.JulianDay);
    EXPECT_EQ(date.GetYear(), c.Year);
    EXPECT_EQ(date.GetMonth(), c.Month);
    EXPECT_NEAR(date.GetDay(), c.Day, KMeeusTolerance);
}

INSTANTIATE_TEST_SUITE_P(AstronomicalAlgorithms, MeeusReference, testing::ValuesIn(KMeeusCases));

// DayNumber is the day without its fraction, listed apart from Day because it is cut toward zero,
// which shows below JD 0.
struct TBackCase {
    double JulianDay;
    int32_t Year;
    int32_t Month;
    double Day;
    int32_t DayNumber;
};

std::ostream& operator<<(std::ostream& out, const TBackCase& c) {
    return out << "JD " << c.JulianDay << " -> " << c.Year << "-" << c.Month << "-" << c.Day;
}

class JulianToDateExact : public testing::TestWithParam<TBackCase> {};

TEST_P(JulianToDateExact, GivesTheCalendarDateExactly) {
    const TBackCase& c = GetParam();
    TDate date;
    date.JulianToDate(c.JulianDay);
    EXPECT_EQ(date.GetYear(), c.Year);
    EXPECT_EQ(date.GetMonth(), c.Month);
    EXPECT_EQ(date.GetDay(), c.Day);
    EXPECT_EQ(date.GetDayNumber(), c.DayNumber);
}

// For JD 0, adding half a day gives 0.5: whole part 0, fraction 0.5. B - D is 1524 - 1095 = 429; E
// is 14, whose 428 days leave day 1, and the fraction makes it 1.5. For JD -1 the sum is -0.5; its
// whole part is cut to 0, not lowered to -1, so the day is 1 - 0.5 = 0.5 of January rather than
// December 31.5.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, JulianToDateExact,
    testing::Values(TBackCase{2451545.0, 2000, 1, 1.5, 1},    // alpha 15, E 14
                    TBackCase{0.0, -4712, 1, 1.5, 1},         // B 1524, C 3, D 1095
                    TBackCase{2299160.0, 1582, 10, 4.5, 4},   // Julian branch
                    TBackCase{2299160.5, 1582, 10, 15.0, 15}, // Gregorian branch, alpha 11
                    TBackCase{2299155.5, 1582, 9, 30.0, 30},
                    TBackCase{2451545.25, 2000, 1, 1.75, 1}, // 18:00
                    TBackCase{-1.0, -4712, 1, 0.5, 0},       // F is -0.5 below zero
                    TBackCase{-1.5, -4713, 12, 31.0, 31}, TBackCase{5373850.5, 10001, 1, 1.0, 1},
                    TBackCase{2460006.5, 2023, 3, 3.0, 3}));

TEST(DateToJulianReform, TheTenSkippedDatesComeBackTenDaysEarlier) {
    TDate date;
    for (int32_t day = 5; day <= 14; ++day) {
        SCOPED_TRACE(day);
        date.DateToJulian(1582, 10, day);
        // Day 5 gives 2299150.5, which is September 25 of the Julian calendar, and day 14 gives
        // 2299159.5, which is October 4.
        EXPECT_EQ(date.GetJulianDay(), 2299145.5 + day);
        date.JulianToDate(date.GetJulianDay());
        const int32_t earlier = day - 10; // 1582-09-25 .. 1582-10-04
        EXPECT_EQ(date.GetMonth(), earlier > 0 ? 10 : 9);
        // September has 30 days, so for day 10 the 0 means September 30, and for day 5 the -5
        // means September 25.
        EXPECT_EQ(date.GetDay(), earlier > 0 ? earlier : earlier + 30);
    }
}

TEST(DateToJulianReform, UnvalidatedMonthsAndDaysFollowTheFormulas) {
    // Month 0 is the December before; day 0 the last day of the month before.
    EXPECT_EQ(JulianDayOf(2000, 0, 15.0), JulianDayOf(1999, 12, 15.0));
    // Year 1200 repeats the check under the Julian rule, as 2000 is under the Gregorian one.
    EXPECT_EQ(JulianDayOf(1200, 0, 15.0), JulianDayOf(1199, 12, 15.0));
    EXPECT_EQ(JulianDayOf(2000, 3, 0.0), JulianDayOf(2000, 2, 29.0));
    // January 2024 is counted as month 13 of 2023, so both calls give the formula the same
    // numbers.
    EXPECT_EQ(JulianDayOf(2023, 13, 1.0), JulianDayOf(2024, 1, 1.0));
}

TEST(DateToJulianState, ResultDoesNotDependOnEarlierCalls) {
    TDate used;
    // Fills the date and the Julian Day with unrelated values, so that anything left over from
    // them would show below.
    used.DateToJulian(-3000, 7, 12.25);
    used.JulianToDate(5000000.0);
    used.SetDate(1582, 10, 4.0);
    for (const TDateCase& c : KMeeusCases) {
        SCOPED_TRACE(testing::PrintToString(c));
        used.DateToJulian(c.Year, c.Month, c.Day);
        EXPECT_EQ(used.GetJulianDay(), JulianDayOf(c.Year, c.Month, c.Day));
    }
}

TEST(DateToJulianState, ConversionsKeepTheOtherDirectionsFields) {
    TDate date;
    date.SetDate(1999, 5, 7.25);
    date.DateToJulian(2000, 1, 1.0);
    EXPECT_EQ(date.GetYear(), 1999);
    EXPECT_EQ(date.GetMonth(), 5);
    EXPECT_EQ(date.GetDay(), 7.25);
    date.JulianToDate(0.0);
    // Still the day of 2000-01-01: JulianToDate does not store its argument.
    EXPECT_EQ(date.GetJulianDay(), 2451544.5);
}

TEST(DateState, NewObjectIsAllZero) {
    const TDate date;
    EXPECT_EQ(date.GetYear(), 0);
    EXPECT_EQ(date.GetMonth(), 0);
    EXPECT_EQ(date.GetDay(), 0.0);
    EXPECT_EQ(date.GetJulianDay(), 0.0);
    EXPECT_EQ(date.GetDayNumber(), 0);
    EXPECT_EQ(date.DaysInMonth(), 0);     // month 0
    EXPECT_EQ(date.DaysInMonthOf(2), 29); // year 0 is a leap year
}

TEST(DateFailure, JulianDayBeyondTheIntegerRangeRaisesAndKeepsTheDate) {
    TDate date;
    date.JulianToDate(2451545.25);
    // Half a day is added before the whole part is taken, so 2147483647.5 becomes 2147483648, one
    // above the largest int32_t, and -2147483649.5 becomes -2147483649, one below the smallest.
    for (const double julianDay : {2147483647.5, -2147483649.5, 1e300}) {
        SCOPED_TRACE(julianDay);
        try {
            date.JulianToDate(julianDay);
            // ADD_FAILURE lets the loop go on to the other values, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error raised";
        } catch (const EInvalidOp& error) {
            EXPECT_EQ(error.Message(), "Invalid floating point operation");
        }
        EXPECT_EQ(date.GetYear(), 2000);
        EXPECT_EQ(date.GetMonth(), 1);
        EXPECT_EQ(date.GetDay(), 1.75);
    }
}

struct TYearLimitCase {
    int32_t Year;
    int32_t Month;
    bool Raises;
};

std::ostream& operator<<(std::ostream& out, const TYearLimitCase& c) {
    return out << c.Year << "-" << c.Month << (c.Raises ? " raises" : " converts");
}

class DateToJulianYearLimit : public testing::TestWithParam<TYearLimitCase> {};

// The limits agree with 365.25 * (year + 4716) having to fit an int32_t, which ends at 2147483647:
// year 5874773 gives 2147483357.25 and fits, 5874774 gives 2147483722.5 and does not.
TEST_P(DateToJulianYearLimit, RaisesOnlyBeyondTheRangeAndKeepsTheJulianDay) {
    const TYearLimitCase& c = GetParam();
    TDate date;
    date.DateToJulian(2000, 1, 1.0);
    if (!c.Raises) {
        EXPECT_NO_THROW(date.DateToJulian(c.Year, c.Month, 1.0));
        return;
    }
    EXPECT_THROW(date.DateToJulian(c.Year, c.Month, 1.0), EInvalidOp);
    EXPECT_EQ(date.GetJulianDay(), 2451544.5);
}

// January and February count with the year before, so their limits lie one year later.
INSTANTIATE_TEST_SUITE_P(
    Limits, DateToJulianYearLimit,
    testing::Values(TYearLimitCase{5874773, 12, false}, TYearLimitCase{5874774, 3, true},
                    TYearLimitCase{5874774, 1, false}, TYearLimitCase{5874775, 2, true},
                    TYearLimitCase{-5884205, 3, false}, TYearLimitCase{-5884206, 12, true},
                    TYearLimitCase{-5884204, 2, false}, TYearLimitCase{-5884205, 1, true}));

TEST(DateToJulianYearLimit, ErrorCarriesTheRunTimeLibraryMessage) {
    TDate date;
    try {
        // Caught below as Exception, the base class, so the text is also there for code that does
        // not know EInvalidOp.
        date.DateToJulian(5874774, 6, 1.0);
        FAIL() << "no error raised";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Invalid floating point operation");
    }
}

struct TLeapCase {
    int32_t Year;
    bool Leap;
};

std::ostream& operator<<(std::ostream& out, const TLeapCase& c) {
    return out << c.Year;
}

class LeapYears : public testing::TestWithParam<TLeapCase> {};

// The Gregorian rule holds here even before 1582, unlike in the conversions: 1500 is no leap year
// and its February has 28 days, yet DateToJulian gives 1500-02-29 a day of its own, 2268991.5.
TEST_P(LeapYears, FollowTheGregorianRuleForEveryYear) {
    const TLeapCase& c = GetParam();
    EXPECT_EQ(TDate::IsLeapYear(c.Year), c.Leap);
    TDate date;
    date.SetDate(c.Year, 2, 1.0);
    EXPECT_EQ(date.LeapYear(), c.Leap);
    EXPECT_EQ(date.DaysInMonth(), c.Leap ? 29 : 28);
}

INSTANTIATE_TEST_SUITE_P(Years, LeapYears,
                         testing::Values(TLeapCase{2000, true}, TLeapCase{1600, true},
                                         TLeapCase{2024, true}, TLeapCase{1900, false},
                                         TLeapCase{1700, false}, TLeapCase{1500, false},
                                         TLeapCase{2023, false}, TLeapCase{0, true},
                                         TLeapCase{-4, true}, TLeapCase{-400, true},
                                         TLeapCase{-4712, true}, TLeapCase{-1, false},
                                         TLeapCase{-100, false}));

TEST(MonthLengths, FollowTheCurrentYearAndAreZeroOutsideTheYear) {
    // Zeros at both ends let the month itself be the index and cover months 0 and 13.
    const int32_t lengths[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0};
    TDate date;
    date.SetDate(2023, 6, 15.0);
    for (int32_t month = 0; month <= 13; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(date.DaysInMonthOf(month), lengths[month]);
    }
    EXPECT_EQ(date.DaysInMonthOf(-1), 0);
    // Still June: asking for other months' lengths does not move the current month.
    EXPECT_EQ(date.DaysInMonth(), 30);
    date.SetDate(2024, 1, 1.0);
    EXPECT_EQ(date.DaysInMonthOf(2), 29);
    date.SetDate(1500, 1, 1.0);
    EXPECT_EQ(date.DaysInMonthOf(2), 28);
    date.JulianToDate(2451545.0); // 2000-01-01 makes 2000 the current year
    EXPECT_EQ(date.DaysInMonthOf(2), 29);
    EXPECT_EQ(date.DaysInMonth(), 31);
}

TEST(DayNumber, CutsTheFractionTowardZero) {
    TDate date;
    // Rounding down would give -1 for -0.5, and rounding to the nearest would give 32 for 31.99,
    // so these pairs tell cutting apart from both.
    for (const auto& [day, number] : {std::pair{31.99, 31}, {0.5, 0}, {-0.5, 0}, {15.0, 15}}) {
        SCOPED_TRACE(day);
        date.SetDate(2000, 1, day);
        EXPECT_EQ(date.GetDayNumber(), number);
        EXPECT_EQ(date.GetDay(), day);
    }
}

} // namespace
