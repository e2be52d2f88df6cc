// The entries' calendar dates: the same, bit for bit, as TDate's conversion, on
// every day number of the integer path and across its borders.

#include "listing/EntryDate.h"
#include "calendar/DateTime.h"
#include "rtl/Errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

testing::AssertionResult SameAsTDate(double julianDay) {
    TDate reference;
    TDate converter;
    reference.JulianToDate(julianDay);
    const TCalendarDate date = CalendarDateOf(julianDay, converter);
    if (date.Year == reference.GetYear() && date.Month == reference.GetMonth() &&
        std::bit_cast<uint64_t>(date.Day) == std::bit_cast<uint64_t>(reference.GetDay())) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "Julian Day " << testing::PrintToString(julianDay) << " gives " << date.Year << "-"
           << date.Month << "-" << testing::PrintToString(date.Day) << ", TDate "
           << reference.GetYear() << "-" << reference.GetMonth() << "-"
           << testing::PrintToString(reference.GetDay());
}

TEST(EntryDate, EveryDayNumberOfTheIntegerPathIsTDatesDate) {
    TDate reference;
    TDate converter;
    int64_t differences = 0;
    for (int32_t dayNumber = 1; dayNumber < (1 << 23); ++dayNumber) {
        // Midnight: the whole day number, no fraction.
        const double julianDay = dayNumber - 0.5;
        reference.JulianToDate(julianDay);
        const TCalendarDate date = CalendarDateOf(julianDay, converter);
        if (date.Year != reference.GetYear() || date.Month != reference.GetMonth() ||
            date.Day != reference.GetDay()) {
            if (++differences <= 5) {
                ADD_FAILURE() << SameAsTDate(julianDay).message();
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

// Fractions of the day, the borders of the integer path and values beyond it.
class EntryDateAt : public testing::TestWithParam<double> {};

TEST_P(EntryDateAt, IsTDatesDate) {
    EXPECT_TRUE(SameAsTDate(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    FractionsAndBorders, EntryDateAt,
    testing::Values(2451545.0, 2451994.5, 2452245.0625, 2451544.5 + 1.0 / 3.0,
                    2451544.5 + 0.0468923611111, std::nextafter(2451545.0, 0.0),
                    std::nextafter(2451545.0, 3e6), 2299160.5, 2299160.4999999995, 2299161.0, 0.5,
                    std::nextafter(0.5, 1.0), std::nextafter(0.5, 0.0), 0.25, 0.0, -0.25, -1.5,
                    -1000000.75, 8388607.25, 8388607.5, 8388608.0, 12345678.9, 2147483646.0));

TEST(EntryDate, FailsWhereTDateFails) {
    for (const double julianDay :
         {2147483647.5, 1e12, -1e12, std::nan(""), std::numeric_limits<double>::infinity()}) {
        TDate converter;
        EXPECT_THROW(CalendarDateOf(julianDay, converter), EInvalidOp) << julianDay;
        TDate reference;
        EXPECT_THROW(reference.JulianToDate(julianDay), EInvalidOp) << julianDay;
    }
}

} // namespace
