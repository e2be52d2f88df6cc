// Every date of the historical calendar from -4712-01-01 to 10000-12-31 converts to a
// Julian Day one more than the day before's and back to itself, at midnight and at 18:00.

#include "HistoricalCalendar.h"
#include "calendar/DateTime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t KFirstYear = -4712;
constexpr int32_t KLastYear = 10000;

// Collects the first few mismatches instead of raising millions of failures.
class TMismatches {
public:
    void Add(const TCalendarDate& date, const std::string& what) {
        ++FCount;
        if (FFirst.size() < 10) {
            std::ostringstream text;
            text << date.Year << "-" << date.Month << "-" << date.Day << ": " << what;
            FFirst.push_back(text.str());
        }
    }
    int64_t Count() const { return FCount; }
    std::string Summary() const {
        std::string text;
        for (const std::string& line : FFirst) {
            text += line + "\n";
        }
        return text;
    }

private:
    int64_t FCount = 0;
    std::vector<std::string> FFirst;
};

// Converts date at the given time of day and back; records what does not hold.
void CheckRoundTrip(TDate& converter, const TCalendarDate& date, double timeOfDay,
                    double expectedJulianDay, TMismatches& mismatches) {
    const double day = date.Day + timeOfDay;
    converter.DateToJulian(date.Year, date.Month, day);
    if (converter.GetJulianDay() != expectedJulianDay) {
        mismatches.Add(date, "Julian Day " + std::to_string(converter.GetJulianDay()));
    }
    converter.JulianToDate(converter.GetJulianDay());
    if (converter.GetYear() != date.Year || converter.GetMonth() != date.Month ||
        converter.GetDay() != day) {
        mismatches.Add(date, "came back as " + std::to_string(converter.GetYear()) + "-" +
                                 std::to_string(converter.GetMonth()) + "-" +
                                 std::to_string(converter.GetDay()));
    }
}

TEST(CalendarRoundTrip, EveryDateIsOneDayAfterTheLastAndComesBack) {
    TDate converter;
    TMismatches mismatches;
    double expected = -0.5; // -4712-01-01 00:00
    int64_t days = 0;
    ForEachHistoricalDate(KFirstYear, KLastYear, [&](const TCalendarDate& date) {
        CheckRoundTrip(converter, date, 0.0, expected, mismatches);
        CheckRoundTrip(converter, date, 0.75, expected + 0.75, mismatches);
        expected += 1.0;
        ++days;
    });
    EXPECT_EQ(mismatches.Count(), 0) << mismatches.Summary();
    EXPECT_EQ(days, 5373851);
    EXPECT_EQ(expected, 5373850.5); // the day after 10000-12-31
}

TEST(CalendarRoundTrip, ReformDaysAreConsecutive) {
    TDate converter;
    converter.DateToJulian(1582, 10, 4.0);
    const double lastJulian = converter.GetJulianDay();
    converter.DateToJulian(1582, 10, 15.0);
    EXPECT_EQ(lastJulian, 2299159.5);
    EXPECT_EQ(converter.GetJulianDay() - lastJulian, 1.0);
}

} // namespace
