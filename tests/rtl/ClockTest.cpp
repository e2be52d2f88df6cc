#include "rtl/Clock.h"
#include "rtl/Errors.h"

#include "CasePrinting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

struct TDateCase {
    int Days;
    int Year, Month, Day;
};

void PrintTo(const TDateCase& c, std::ostream* out) {
    *out << "day " << c.Days << " is " << c.Year << "-" << c.Month << "-" << c.Day;
}

class DecodeDateKnown : public testing::TestWithParam<TDateCase> {};

// Day numbers of the OLE Automation date, which counts days from 1899-12-30 in the
// same way (Microsoft's documentation of DateTime.ToOADate: 0100-01-01 is -657434,
// 9999-12-31 is 2958465); 1970-01-01 is the spreadsheet serial of Unix time 0.
TEST_P(DecodeDateKnown, GivesTheCalendarDate) {
    const TDateCase& c = GetParam();
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(c.Days, year, month, day);
    EXPECT_EQ(year, c.Year);
    EXPECT_EQ(month, c.Month);
    EXPECT_EQ(day, c.Day);
    EXPECT_EQ(EncodeDateTime(c.Year, c.Month, c.Day, 0, 0, 0, 0), c.Days);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DecodeDateKnown,
    testing::Values(TDateCase{0, 1899, 12, 30}, TDateCase{1, 1899, 12, 31},
                    TDateCase{2, 1900, 1, 1}, TDateCase{60, 1900, 2, 28}, TDateCase{61, 1900, 3, 1},
                    TDateCase{25569, 1970, 1, 1}, TDateCase{36526, 2000, 1, 1},
                    TDateCase{36585, 2000, 2, 29}, TDateCase{36586, 2000, 3, 1},
                    TDateCase{45458, 2024, 6, 15}, TDateCase{-1, 1899, 12, 29},
                    TDateCase{-657434, 100, 1, 1}, TDateCase{2958465, 9999, 12, 31}));

TEST(DecodeDateTest, UsesTheWholeDaysTowardZero) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(-0.75, year, month, day);
    EXPECT_EQ(day, 30);
    DecodeDate(-1.25, year, month, day);
    EXPECT_EQ(day, 29);
    DecodeDate(36526.99999, year, month, day);
    EXPECT_EQ(day, 1);
}

TEST(DecodeDateTest, DaysOutsideTheIntegerRangeAreInvalid) {
    int year = 0;
    int month = 0;
    int day = 0;
    EXPECT_THROW(DecodeDate(2147483648.0, year, month, day), EInvalidOp);
    EXPECT_THROW(DecodeDate(std::nan(""), year, month, day), EInvalidOp);
    DecodeDate(-2147483648.0, year, month, day);
    EXPECT_LT(year, -5000000);
}

// Checked against the standard library's civil calendar, one day at a time, from
// before year -4712 to after year 10000.
TEST(DecodeDateTest, AgreesWithTheStandardCalendarOverEveryDay) {
    using namespace std::chrono;
    constexpr int KUnixDay = 25569;
    for (int days = -2416000; days <= 2960000; ++days) {
        const year_month_day expected{sys_days{std::chrono::days{days - KUnixDay}}};
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(days, year, month, day);
        ASSERT_EQ(year, static_cast<int>(expected.year())) << days;
        ASSERT_EQ(month, static_cast<int>(static_cast<unsigned>(expected.month()))) << days;
        ASSERT_EQ(day, static_cast<int>(static_cast<unsigned>(expected.day()))) << days;
        ASSERT_EQ(EncodeDateTime(year, month, day, 0, 0, 0, 0), days) << days;
    }
}

TEST(EncodeDateTimeTest, AddsTheTimeOfDayAwayFromDayZero) {
    EXPECT_EQ(EncodeDateTime(2000, 1, 1, 12, 0, 0, 0), 36526.5);
    EXPECT_EQ(EncodeDateTime(1899, 12, 30, 6, 0, 0, 0), 0.25);
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(EncodeDateTime(2024, 6, 15, 12, 34, 56, 789),
              static_cast<double>(45458.0L + 45296789.0L / 86400000.0L));
}

struct TEncodeCase {
    int Year, Month, Day, Hour, Minute, Second, Millisecond;
};

void PrintTo(const TEncodeCase& c, std::ostream* out) {
    *out << c.Year << "-" << c.Month << "-" << c.Day << " " << c.Hour << ":" << c.Minute << ":"
         << c.Second << "." << c.Millisecond;
}

class EncodeDateTimeRejects : public testing::TestWithParam<TEncodeCase> {};

TEST_P(EncodeDateTimeRejects, ArgumentsOutsideTheCalendar) {
    const TEncodeCase& c = GetParam();
    try {
        EncodeDateTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, c.Millisecond);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "Invalid argument to date encode");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, EncodeDateTimeRejects,
    testing::Values(TEncodeCase{2000, 0, 1, 0, 0, 0, 0}, TEncodeCase{2000, 13, 1, 0, 0, 0, 0},
                    TEncodeCase{2000, 1, 0, 0, 0, 0, 0}, TEncodeCase{2000, 4, 31, 0, 0, 0, 0},
                    TEncodeCase{1900, 2, 29, 0, 0, 0, 0}, TEncodeCase{2000, 2, 30, 0, 0, 0, 0},
                    TEncodeCase{2000, 1, 1, 24, 0, 0, 0}, TEncodeCase{2000, 1, 1, -1, 0, 0, 0},
                    TEncodeCase{2000, 1, 1, 0, 60, 0, 0}, TEncodeCase{2000, 1, 1, 0, 0, 60, 0},
                    TEncodeCase{2000, 1, 1, 0, 0, 0, 1000}, TEncodeCase{2000, 1, 1, 0, 0, 0, -1}));

class ClockSource : public testing::Test {
protected:
    void TearDown() override { SetNowSource({}); }
};

TEST_F(ClockSource, AFixedSourceGivesNowDateAndTime) {
    SetNowSource([] { return 45458.75; });
    EXPECT_EQ(Now(), 45458.75);
    EXPECT_EQ(Date(), 45458.0);
    EXPECT_EQ(Time(), 0.75);
}

TEST_F(ClockSource, TimeBeforeDayZeroIsTheFractionOfTheMagnitude) {
    SetNowSource([] { return -1.25; });
    EXPECT_EQ(Date(), -1.0);
    EXPECT_EQ(Time(), 0.25);
}

TEST_F(ClockSource, AnEmptySourceRestoresTheLocalSystemClock) {
    SetNowSource([] { return 1.0; });
    SetNowSource({});
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double expected =
        EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59, 0);
    EXPECT_NEAR(Now(), expected, 2.0 / 86400);
    EXPECT_GE(Time(), 0.0);
    EXPECT_LT(Time(), 1.0);
}

} // namespace
