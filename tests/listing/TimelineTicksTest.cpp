// The time axis below months: the step that each zoom chooses, day ticks that count
// each month from its 1st in the program's calendar across the 1582 reform, hour
// ticks that open each day with its date, and the texts in the listing's date style.

#include "listing/TimelineTicks.h"

#include "listing/TimelineScale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const TTickRoom KRoom{60.0, 80.0, 60.0};

struct TTicked {
    std::vector<double> Days;
    std::vector<std::string> Texts;
};

TTicked Ticked(double from, double to, const TTickStep& step, TDateStyle style) {
    TDate converter;
    TTicked ticked;
    for (const TTimeTick& tick : TimeTicks(from, to, step, converter)) {
        ticked.Days.push_back(tick.JulianDay);
        ticked.Texts.push_back(TimeTickText(tick, step, style));
    }
    return ticked;
}

// The Julian Day of a date's 00:00 in the program's calendar.
double Midnight(int32_t year, int32_t month, int32_t day) {
    TDate converter;
    converter.DateToJulian(year, month, day);
    return converter.GetJulianDay();
}

} // namespace

void PrintTo(const TTickStep& step, std::ostream* out) {
    *out << step.Count
         << (step.Unit == TTickUnit::Hours  ? " hours"
             : step.Unit == TTickUnit::Days ? " days"
                                            : " months");
}

TEST(TimelineTicks, EachZoomTakesTheSmallestStepWhoseTextsHaveRoom) {
    struct TCase {
        double DaysPerPixel;
        TTickStep Step;
    };
    const std::vector<TCase> cases = {
        {4.0 / 1000, {TTickUnit::Hours, 6}}, // 6 hours are 62.5 pixels
        {4.0 / 600, {TTickUnit::Hours, 12}}, // 6 hours are 37.5 pixels, 12 hours 75
        {4.0 / 400, {TTickUnit::Days, 1}},   // 12 hours are 50 pixels, a day 100
        {1.0 / 60, {TTickUnit::Days, 2}},    // a day is 60 pixels, two 120
        {0.05, {TTickUnit::Days, 5}},        // 2 days 40 pixels, 5 days 100
        {0.1, {TTickUnit::Days, 10}},        // 10 days 100 pixels
        {0.2, {TTickUnit::Months, 1}},       // 10 days 50 pixels, a month 152
        {365.2425 / 5, {TTickUnit::Months, 240}},
    };
    for (const TCase& test : cases) {
        const TTickStep step = ChooseTickStep(test.DaysPerPixel, KRoom);
        EXPECT_EQ(step, test.Step) << test.DaysPerPixel;
        if (step.Unit == TTickUnit::Months) {
            EXPECT_EQ(step.Count, TickStepMonths(test.DaysPerPixel, KRoom.Months));
        }
    }
}

TEST(TimelineTicks, DayTicksFollowTheProgramsCalendarAcrossTheReform) {
    // 1582-10-04 (Julian) is followed by 1582-10-15 (Gregorian), one day later.
    const double fourth = Midnight(1582, 10, 4);
    const TTicked daily =
        Ticked(fourth - 1.5, fourth + 2.0, {TTickUnit::Days, 1}, TDateStyle::Scientific);
    EXPECT_EQ(daily.Days, (std::vector<double>{fourth - 1, fourth, fourth + 1, fourth + 2}));
    EXPECT_EQ(daily.Texts,
              (std::vector<std::string>{"1582/10/3", "1582/10/4", "1582/10/15", "1582/10/16"}));
    EXPECT_EQ(Midnight(1582, 10, 15), fourth + 1);
    // Every second day counts from the 1st: the 15th is odd and carries one again.
    const TTicked second =
        Ticked(fourth - 3.5, fourth + 3.0, {TTickUnit::Days, 2}, TDateStyle::European);
    EXPECT_EQ(second.Texts,
              (std::vector<std::string>{"1/10/1582", "3/10/1582", "15/10/1582", "17/10/1582"}));
}

TEST(TimelineTicks, AMonthsLastDayTickGivesWayToTheNextFirst) {
    struct TCase {
        TTickStep Step;
        double From;
        double To;
        std::vector<std::string> Texts;
    };
    const std::vector<TCase> cases = {
        // February 2001 has 28 days: the 26th would lie three days before March 1.
        {{TTickUnit::Days, 5},
         Midnight(2001, 2, 1),
         Midnight(2001, 3, 7),
         {"2/1/2001", "2/6/2001", "2/11/2001", "2/16/2001", "2/21/2001", "3/1/2001", "3/6/2001"}},
        // January's 31st lies a day before February 1.
        {{TTickUnit::Days, 2},
         Midnight(2001, 1, 27),
         Midnight(2001, 2, 3),
         {"1/27/2001", "1/29/2001", "2/1/2001", "2/3/2001"}},
        // A 30-day month keeps its 21st with a step of 10; a 31-day one leaves out the 31st.
        {{TTickUnit::Days, 10},
         Midnight(2001, 4, 1),
         Midnight(2001, 6, 1),
         {"4/1/2001", "4/11/2001", "4/21/2001", "5/1/2001", "5/11/2001", "5/21/2001", "6/1/2001"}},
        // Before the year 1, in the Julian calendar: -100 is a leap year there.
        {{TTickUnit::Days, 1},
         Midnight(-100, 2, 28),
         Midnight(-100, 3, 1),
         {"2/28/-100", "2/29/-100", "3/1/-100"}},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(Ticked(test.From, test.To, test.Step, TDateStyle::American).Texts, test.Texts)
            << test.Step.Count;
    }
}

TEST(TimelineTicks, HourTicksOpenEachDayWithItsDateAndWriteTimesAsTheSubListingDoes) {
    const double day = Midnight(2000, 1, 1);
    const TTicked hours =
        Ticked(day - 0.01, day + 1.0, {TTickUnit::Hours, 6}, TDateStyle::American);
    EXPECT_EQ(hours.Days, (std::vector<double>{day, day + 0.25, day + 0.5, day + 0.75, day + 1.0}));
    EXPECT_EQ(hours.Texts, (std::vector<std::string>{"1/1/2000", "06:00 am", "12:00 pm", "06:00 pm",
                                                     "1/2/2000"}));
    // A window that begins after 00:00 starts at the next tick of the step.
    const TTicked later = Ticked(day + 0.3, day + 0.6, {TTickUnit::Hours, 3}, TDateStyle::American);
    EXPECT_EQ(later.Texts, (std::vector<std::string>{"09:00 am", "12:00 pm"}));
}

TEST(TimelineTicks, MonthStepsAreTheAxisTicksOfMonthsAndYears) {
    const TTickStep quarter{TTickUnit::Months, 3};
    TDate converter;
    const std::vector<TAxisTick> axis = AxisTicks(2451483.5, 2452000.0, 3, converter);
    const TTicked ticked = Ticked(2451483.5, 2452000.0, quarter, TDateStyle::American);
    ASSERT_EQ(ticked.Days.size(), axis.size());
    for (std::size_t n = 0; n < axis.size(); ++n) {
        EXPECT_EQ(ticked.Days[n], axis[n].JulianDay);
        EXPECT_EQ(ticked.Texts[n], TickText(axis[n], 3));
    }
    EXPECT_EQ(ticked.Texts.front(), "2000");
}

// A zoomed axis's first tick says which year it is in; a year or a date says so
// already.
TEST(TimelineTicks, TheFirstTickCarriesItsYear) {
    struct TCase {
        TTickStep Step;
        TTimeTick Tick;
        std::string Text;
    };
    const std::vector<TCase> cases = {
        {{TTickUnit::Months, 3}, {0.0, {2024, 4, 1.0}, 0}, "Apr 2024"},
        {{TTickUnit::Months, 1}, {0.0, {-44, 3, 1.0}, 0}, "Mar -44"},
        {{TTickUnit::Months, 3}, {0.0, {2024, 1, 1.0}, 0}, "2024"},
        {{TTickUnit::Months, 24}, {0.0, {2024, 7, 1.0}, 0}, "2024"},
        {{TTickUnit::Days, 2}, {0.0, {2001, 1, 27.0}, 0}, "1/27/2001"},
        {{TTickUnit::Hours, 6}, {0.0, {2001, 1, 27.0}, 18}, "1/27/2001, 06:00 pm"},
        {{TTickUnit::Hours, 6}, {0.0, {2001, 1, 27.0}, 0}, "1/27/2001"},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(FirstTimeTickText(test.Tick, test.Step, TDateStyle::American), test.Text)
            << test.Text;
    }
}
