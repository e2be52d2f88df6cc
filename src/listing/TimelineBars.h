#pragma once
// The bars of the timeline: the periods of a main listing in two bands along one time
// axis, each bar from its period's start to its end.
//
//   majors   one bar per major line (level 1), ending where the next major begins
//   subs     one bar per sub period: a major line's first sub period (the major line
//            begins it) and every sub line (level 2), each ending where the next line
//            begins
// The last bars end with the listing (listingEnd, as MajorListingEnd gives it). Bars
// keep the order of the lines, so within a band their starts never decrease.

#include "listing/ListingEntry.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

enum class TBand { Majors = 0, Subs = 1 };

struct TTimelineBar {
    std::size_t Entry; // index into the listing's entries
    double Start;
    double End;
    bool operator==(const TTimelineBar&) const = default;
};

struct TTimelineBands {
    std::vector<TTimelineBar> Majors;
    std::vector<TTimelineBar> Subs;

    const std::vector<TTimelineBar>& Of(TBand band) const {
        return band == TBand::Majors ? Majors : Subs;
    }
};

TTimelineBands TimelineBands(const std::vector<TListingEntry>& entries, double listingEnd);

// Returns: the index of the bar of bars whose period holds julianDay (start <= day <
// end), or -1 where none does. Bars of any kind with a Start and an End, in order.
template <class TBar> std::ptrdiff_t BarHolding(const std::vector<TBar>& bars, double julianDay) {
    // The first bar that begins after the day; the one before it may hold the day.
    const auto after =
        std::upper_bound(bars.begin(), bars.end(), julianDay,
                         [](double day, const TBar& bar) { return day < bar.Start; });
    if (after == bars.begin()) {
        return -1;
    }
    const auto holder = std::prev(after);
    return julianDay < holder->End ? holder - bars.begin() : -1;
}
inline std::ptrdiff_t BarAt(const std::vector<TTimelineBar>& bars, double julianDay) {
    return BarHolding(bars, julianDay);
}
// Returns: the index of the bar of bars that belongs to the entry, or -1.
std::ptrdiff_t BarOfEntry(const std::vector<TTimelineBar>& bars, std::size_t entry);
// Returns: [first, last) of the bars that overlap [from, to].
std::pair<std::size_t, std::size_t> BarsWithin(const std::vector<TTimelineBar>& bars, double from,
                                               double to);
