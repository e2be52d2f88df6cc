// The timeline's geometry: bars to scale at several zooms for listings that cross the
// 1582 reform and that begin near -4712, the zoom and pan limits, the axis ticks in the
// program's calendar and their texts, the tick steps, the labels that fit, and finding
// the bar under a moment.

#include "listing/TimelineScale.h"
#include "ListedWalk.h"
#include "listing/Listing.h"
#include "listing/TimelineBars.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double KWidth = 1000.0;

// The walks of the geometry tests: today, across the reform, at the start of the days.
std::vector<TMajorWalk> Walks() {
    return {{2451545.0, 3, TYearType::Valens, 6, true, 2600},
            {2268923.5, 0, TYearType::Egyptian, 12, false, 2600},
            {0.5, 9, TYearType::Modern, 4, true, 2600}};
}

std::vector<TTimelineScale> ZoomsOf(const TListed& listed) {
    const TTimelineScale fit = FitScale(listed.Entries.front().JulianDay, listed.End, KWidth);
    const double start = listed.Entries.front().JulianDay;
    return {fit, ZoomScale(fit, 7.0, 300.0, start, listed.End, KWidth),
            ZoomScale(fit, 1e6, 650.0, start, listed.End, KWidth)};
}

} // namespace

TEST(TimelineScale, BarsStartAtTheirEntriesAndAreAsLongAsTheirPeriodsAtEveryZoom) {
    for (const TMajorWalk& walk : Walks()) {
        const TListed listed = ListingOf(walk);
        const TTimelineBands bands = TimelineBands(listed.Entries, listed.End);
        for (const TTimelineScale& scale : ZoomsOf(listed)) {
            for (const TTimelineBar& bar : bands.Subs) {
                const double start = listed.Entries[bar.Entry].JulianDay;
                ASSERT_EQ(bar.Start, start);
                const double next = bar.Entry + 1 < listed.Entries.size()
                                        ? listed.Entries[bar.Entry + 1].JulianDay
                                        : listed.End;
                ASSERT_EQ(bar.End, next);
                EXPECT_NEAR(scale.XOf(start) * scale.DaysPerPixel, start - scale.FirstDay, 1e-6);
                EXPECT_NEAR((scale.XOf(bar.End) - scale.XOf(start)) * scale.DaysPerPixel,
                            next - start, 1e-6)
                    << "walk from " << walk.Start << " bar " << bar.Entry;
            }
        }
    }
}

TEST(TimelineScale, MajorsEndWhereTheNextMajorBeginsAndEveryLineHasOneBarOfItsOwnBand) {
    for (const TMajorWalk& walk : Walks()) {
        const TListed listed = ListingOf(walk);
        const TTimelineBands bands = TimelineBands(listed.Entries, listed.End);
        ASSERT_EQ(bands.Majors.size(), static_cast<std::size_t>(walk.MajorCount));
        for (std::size_t n = 0; n < bands.Majors.size(); ++n) {
            const double end = n + 1 < bands.Majors.size() ? bands.Majors[n + 1].Start : listed.End;
            EXPECT_EQ(bands.Majors[n].End, end);
            EXPECT_EQ(listed.Entries[bands.Majors[n].Entry].Level, 1);
        }
        // Each major line also begins the first sub period: the sub band holds every line.
        EXPECT_EQ(bands.Subs.size(), listed.Entries.size());
    }
}

TEST(TimelineScale, ZoomKeepsTheDayUnderTheAnchorAndStaysWithinTheListingsLimits) {
    const TListed listed = ListingOf(Walks().front());
    const double start = listed.Entries.front().JulianDay;
    const TTimelineScale fit = FitScale(start, listed.End, KWidth);
    EXPECT_DOUBLE_EQ(fit.XOf(start), 0.0);
    EXPECT_DOUBLE_EQ(fit.XOf(listed.End), KWidth);

    const TTimelineScale in = ZoomScale(fit, 4.0, 400.0, start, listed.End, KWidth);
    EXPECT_NEAR(in.JulianDayAt(400.0), fit.JulianDayAt(400.0), 1e-6);
    EXPECT_DOUBLE_EQ(in.DaysPerPixel, fit.DaysPerPixel / 4.0);

    const TTimelineScale narrowest = ZoomScale(fit, 1e9, 400.0, start, listed.End, KWidth);
    EXPECT_DOUBLE_EQ(narrowest.DaysPerPixel * KWidth, KNarrowestSpanDays);
    // Zooming out as far as it goes shows the whole listing again.
    EXPECT_EQ(ZoomScale(narrowest, 1e-9, 10.0, start, listed.End, KWidth), fit);
}

TEST(TimelineScale, AResizedWindowShowsTheSameDaysWithinTheZoomLimits) {
    const double start = 1000.0;
    const double end = 11000.0;
    struct TCase {
        TTimelineScale Scale;
        double OldWidth;
        double NewWidth;
        TTimelineScale Resized;
    };
    const std::vector<TCase> cases = {
        {{2000.0, 2.0}, 1000.0, 500.0, {2000.0, 4.0}},   // 2000 days stay in half the width
        {{1000.0, 10.0}, 1000.0, 2000.0, {1000.0, 5.0}}, // the whole listing stays whole
        {{5000.0, 0.045}, 1000.0, 500.0, {5000.0, 0.09}},
        {{5000.0, KNarrowestSpanDays / 2000.0},
         1000.0,
         4000.0,
         {5000.0, KNarrowestSpanDays / 4000.0}},  // half the narrowest span: held at it
        {{0.0, 1.0}, 0.0, 800.0, {1000.0, 12.5}}, // the first width: all of it
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(ResizedScale(test.Scale, test.OldWidth, test.NewWidth, start, end), test.Resized)
            << test.OldWidth << " to " << test.NewWidth;
    }
}

TEST(TimelineScale, PanningStopsAtTheListingsEndsAndCentresAListingNarrowerThanTheWindow) {
    const double start = 1000.0;
    const double end = 3000.0;
    struct TCase {
        TTimelineScale Scale;
        double FirstDay;
    };
    const std::vector<TCase> cases = {
        {{500.0, 1.0}, 1000.0},  // before the start
        {{1500.0, 1.0}, 1500.0}, // inside
        {{2500.0, 1.0}, 2000.0}, // beyond the end: the window ends with the listing
        {{0.0, 4.0}, 0.0},       // 4000 days shown: the listing in the middle
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(ClampScale(test.Scale, start, end, KWidth).FirstDay, test.FirstDay)
            << test.Scale.FirstDay << " at " << test.Scale.DaysPerPixel;
    }
}

TEST(TimelineScale, TicksFallOnNewYearInTheProgramsCalendarAcrossTheReformAndAtItsStart) {
    struct TCase {
        double From;
        double To;
        std::vector<double> Days;
        std::vector<std::string> Texts;
    };
    const std::vector<TCase> cases = {
        // 1582 is a Julian year until October 4 and Gregorian from the 15th: 355 days.
        {2298600.0, 2299700.0, {2298883.5, 2299238.5, 2299603.5}, {"1582", "1583", "1584"}},
        // -4712 is a Julian leap year; Julian Day 0 is its January 1 at noon.
        {-10.0, 800.0, {-0.5, 365.5, 730.5}, {"-4712", "-4711", "-4710"}},
        // Around the year 0 (1 BC, a leap year): AD 1 begins on Julian Day 1721423.5.
        {1720500.0, 1721500.0, {1720692.5, 1721057.5, 1721423.5}, {"-1", "0", "1"}},
    };
    TDate converter;
    for (const TCase& test : cases) {
        const std::vector<TAxisTick> ticks = AxisTicks(test.From, test.To, 12, converter);
        ASSERT_EQ(ticks.size(), test.Days.size()) << test.From;
        for (std::size_t n = 0; n < ticks.size(); ++n) {
            EXPECT_EQ(ticks[n].JulianDay, test.Days[n]);
            EXPECT_EQ(TickText(ticks[n], 12), test.Texts[n]);
        }
    }
}

TEST(TimelineScale, MonthTicksNameTheMonthAndTheYearAtJanuary) {
    TDate converter;
    // 1999-11-01 .. 2000-03-01, every month.
    const std::vector<TAxisTick> ticks = AxisTicks(2451483.5, 2451604.5, 1, converter);
    std::vector<std::string> texts;
    for (const TAxisTick& tick : ticks) {
        texts.push_back(TickText(tick, 1));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Nov", "Dec", "2000", "Feb", "Mar"}));
    // Every third month counts from January: -1 has October, 0 January.
    const std::vector<TAxisTick> quarters = AxisTicks(1720900.0, 1721100.0, 3, converter);
    ASSERT_EQ(quarters.size(), 2U);
    EXPECT_EQ(quarters[0].Year, -1);
    EXPECT_EQ(quarters[0].Month, 10);
    EXPECT_EQ(TickText(quarters[1], 3), "0");
}

TEST(TimelineScale, TheTickStepIsTheSmallestThatKeepsTicksApart) {
    struct TCase {
        double DaysPerPixel;
        double Spacing;
        int32_t Months;
    };
    const std::vector<TCase> cases = {
        {1.0, 60.0, 2},               // a month is 30 pixels
        {0.1, 60.0, 1},               // 304 pixels
        {365.2425 / 100, 60.0, 12},   // half a year 50 pixels
        {365.2425 / 5, 60.0, 240},    // 10 years 50 pixels, 20 years 100
        {365.2425 / 0.1, 60.0, 12000} // 500 years 50 pixels, 1000 years 100
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(TickStepMonths(test.DaysPerPixel, test.Spacing), test.Months)
            << test.DaysPerPixel;
    }
}

TEST(TimelineScale, ABarShowsTheLongestSignNameThatFits) {
    struct TCase {
        double Width;
        TBarLabel Label;
    };
    // Long name 50 pixels, short 14, margin 3.
    const std::vector<TCase> cases = {{56.0, TBarLabel::Long},
                                      {55.9, TBarLabel::Short},
                                      {20.0, TBarLabel::Short},
                                      {19.9, TBarLabel::None},
                                      {0.0, TBarLabel::None}};
    for (const TCase& test : cases) {
        EXPECT_EQ(ChooseBarLabel(test.Width, 50.0, 14.0, 3.0), test.Label) << test.Width;
    }
}

TEST(TimelineScale, TheBarUnderAMomentAndTheBarsInAWindow) {
    const std::vector<TTimelineBar> bars = {{0, 10.0, 20.0}, {3, 20.0, 35.0}, {7, 35.0, 50.0}};
    struct TCase {
        double Day;
        std::ptrdiff_t Bar;
    };
    const std::vector<TCase> cases = {{9.9, -1}, {10.0, 0}, {19.99, 0},
                                      {20.0, 1}, {49.9, 2}, {50.0, -1}};
    for (const TCase& test : cases) {
        EXPECT_EQ(BarAt(bars, test.Day), test.Bar) << test.Day;
    }
    EXPECT_EQ(BarOfEntry(bars, 3), 1);
    EXPECT_EQ(BarOfEntry(bars, 4), -1);
    EXPECT_EQ(BarsWithin(bars, 0.0, 5.0), std::make_pair(std::size_t{0}, std::size_t{0}));
    EXPECT_EQ(BarsWithin(bars, 20.0, 36.0), std::make_pair(std::size_t{1}, std::size_t{3}));
    EXPECT_EQ(BarsWithin(bars, 15.0, 16.0), std::make_pair(std::size_t{0}, std::size_t{1}));
    EXPECT_EQ(BarsWithin(bars, 60.0, 70.0), std::make_pair(std::size_t{3}, std::size_t{3}));
}
