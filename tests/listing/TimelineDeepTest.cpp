// The level 3 and 4 bands: the zoom at which each appears, bars that are the lines
// of the sub-period walk of each sub period in view and tile that period without
// gap or overlap, and each period walked once.

#include "listing/TimelineDeep.h"

#include "ListedWalk.h"
#include "listing/Listing.h"
#include "listing/TimelineBars.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Bars of one parent in order cover [start, end) exactly.
void ExpectTiled(const std::vector<TDeepBar>& bars, std::size_t parent, const TTimelineBar& sub) {
    std::vector<TDeepBar> own;
    for (const TDeepBar& bar : bars) {
        if (bar.Parent == parent) {
            own.push_back(bar);
        }
    }
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.front().Start, sub.Start);
    EXPECT_EQ(own.back().End, sub.End);
    for (std::size_t n = 0; n + 1 < own.size(); ++n) {
        // Summed in doubles, a level-4 line may begin at or a trifle after the next
        // level-3 line (Modern lengths): it has no width.
        if (own[n].Start >= own[n + 1].Start) {
            EXPECT_EQ(own[n].End, own[n].Start) << n;
            EXPECT_NEAR(own[n].Start, own[n + 1].Start, 1e-6) << n;
        } else {
            EXPECT_EQ(own[n].End, own[n + 1].Start) << n;
        }
    }
}

} // namespace

TEST(TimelineDeep, EachBandAppearsWhenItsShortestPeriodSpansFourPixels) {
    struct TCase {
        TYearType YearType;
        double DaysPerPixel;
        int32_t Deepest;
    };
    // Valens and Egyptian: 8 years make level 3 periods of 20 days, level 4 ones of
    // 40 hours; Modern stretches both by 1.0145833.
    const std::vector<TCase> cases = {
        {TYearType::Valens, 5.0, 3},
        {TYearType::Valens, 5.01, 2},
        {TYearType::Egyptian, 20.0 / 12 / 4, 4},
        {TYearType::Egyptian, 20.0 / 12 / 3.99, 3},
        {TYearType::Modern, 5.07, 3},
        {TYearType::Modern, 5.08, 2},
        {TYearType::Valens, 0.001, 4},
        {TYearType::Valens, 1000.0, 2},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(DeepestShownLevel(test.YearType, test.DaysPerPixel), test.Deepest)
            << static_cast<int>(test.YearType) << " " << test.DaysPerPixel;
    }
}

TEST(TimelineDeep, TheBarsAreTheSubPeriodWalksLinesAndTileEachSubPeriod) {
    const std::vector<TMajorWalk> walks = {{2451545.0, 3, TYearType::Valens, 3, true, 2600},
                                           {2268923.5, 10, TYearType::Modern, 2, false, 2600}};
    for (const TMajorWalk& walk : walks) {
        const TListed listed = ListingOf(walk);
        const TTimelineBands bands = TimelineBands(listed.Entries, listed.End);
        TSubListings listings;
        listings.Reset(walk.YearType, {walk.StartSign, 0.0});
        const std::pair<std::size_t, std::size_t> range{3, 9};
        const TDeepBands deep = DeepBands(listed.Entries, bands.Subs, range, 4, listings);
        EXPECT_EQ(listings.Walked(), 6U);
        for (std::size_t n = range.first; n < range.second; ++n) {
            const TTimelineBar& sub = bands.Subs[n];
            ExpectTiled(deep.Level3, sub.Entry, sub);
            ExpectTiled(deep.Level4, sub.Entry, sub);
            // The same lines as the window's walk of that line, up to the period's end.
            const TListingEntry& line = listed.Entries[sub.Entry];
            TChronocrator chronocrator;
            TDate converter;
            std::vector<TListingEntry> walked;
            ListSubPeriods(chronocrator, converter, walk.YearType, line.JulianDay, line.Sign,
                           walked);
            const TSubListing& kept = listings.Of(listed.Entries, sub.Entry);
            std::size_t shown = 0;
            for (const int32_t level : {3, 4}) {
                for (const TDeepBar& bar : deep.Of(level)) {
                    if (bar.Parent == sub.Entry) {
                        EXPECT_EQ(walked[bar.Line].Level, level);
                        EXPECT_EQ(walked[bar.Line].JulianDay, bar.Start);
                        EXPECT_EQ(kept.Entries[bar.Line].Sign, walked[bar.Line].Sign);
                        ++shown;
                    }
                }
            }
            std::size_t before = 0;
            for (const TListingEntry& entry : walked) {
                before += entry.JulianDay < sub.End ? 1 : 0;
            }
            EXPECT_EQ(shown, before);
        }
        // Walked once: asking again walks nothing new.
        DeepBands(listed.Entries, bands.Subs, range, 3, listings);
        EXPECT_EQ(listings.Walked(), 6U);
    }
}

TEST(TimelineDeep, LevelThreeAloneLeavesTheFourthBandEmptyAndTheBarAtAMoment) {
    const TListed listed = ListingOf({2451545.0, 0, TYearType::Valens, 1, true, 2600});
    const TTimelineBands bands = TimelineBands(listed.Entries, listed.End);
    TSubListings listings;
    listings.Reset(TYearType::Valens, {0, 0.0});
    const TDeepBands three = DeepBands(listed.Entries, bands.Subs, {0, 2}, 3, listings);
    EXPECT_TRUE(three.Level4.empty());
    ASSERT_FALSE(three.Level3.empty());
    EXPECT_TRUE(DeepBands(listed.Entries, bands.Subs, {0, 2}, 2, listings).Level3.empty());
    const TDeepBar& second = three.Level3[1];
    EXPECT_EQ(DeepBarAt(three.Level3, second.Start), 1);
    EXPECT_EQ(DeepBarAt(three.Level3, (second.Start + second.End) / 2), 1);
    EXPECT_EQ(DeepBarAt(three.Level3, three.Level3.front().Start - 1.0), -1);
}
