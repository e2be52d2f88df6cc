#pragma once
// The level 3 and 4 bands of the timeline: the listings of the level 2 periods in
// view, each walked as the sub-period window walks a line (ListSubPeriods on the
// line's start and sign), to the same entries, dates and marks.
//
//   level 3   one bar per level-3 line of a period's listing, ending where the next
//             level-3 line begins
//   level 4   one bar per level-4 line, ending where the next line of that listing
//             begins
// A listing's last bars end with it (ListSubPeriods' end). No bar runs past its level
// 2 period, where the next sub period's bars begin: the last level-3 period of a
// listing keeps its full length there, and lines that begin after the level 2
// period's end have no bar. Bars keep the order of the lines.

#include "listing/ListingEntry.h"
#include "listing/Marks.h"
#include "listing/TimelineBars.h"
#include "periods/Chronocrators.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

// The level 3 and 4 listing of one line, as the sub-period window holds it.
struct TSubListing {
    std::vector<TListingEntry> Entries;
    double End = 0.0;
    std::vector<TPeriodMarks> Marks; // of the entries, their ends as PeriodEnds has them
};

struct TDeepBar {
    std::size_t Parent; // the listing entry whose level 2 period is divided
    std::size_t Line;   // index into that entry's TSubListing::Entries
    double Start;
    double End;
    bool operator==(const TDeepBar&) const = default;
};

struct TDeepBands {
    std::vector<TDeepBar> Level3;
    std::vector<TDeepBar> Level4;

    // level 3 or 4.
    const std::vector<TDeepBar>& Of(int32_t level) const { return level == 3 ? Level3 : Level4; }
};

// The pixels the shortest period of a level must span before its band is shown.
constexpr double KDeepBandMinPixels = 4.0;

// Returns: the deepest level (2, 3 or 4) whose shortest period of yearType spans at
// least minPixels at daysPerPixel; 2 when neither level 3 nor 4 does.
int32_t DeepestShownLevel(TYearType yearType, double daysPerPixel,
                          double minPixels = KDeepBandMinPixels);

// The listings walked so far, by the entry of their line; a listing is walked once.
class TSubListings {
public:
    // Forgets every listing; later ones are walked in yearType, marked against basis.
    void Reset(TYearType yearType, const TMarkBasis& basis);
    // Returns: the listing of entries[entry] (a major or a sub line). A date that
    // cannot be made ends it with the entries made before, as it ends the window's.
    const TSubListing& Of(const std::vector<TListingEntry>& entries, std::size_t entry);
    // Returns: the listing of an entry walked before, or nullptr.
    const TSubListing* Find(std::size_t entry) const;
    std::size_t Walked() const { return FWalked.size(); }
    // Forgets every listing where count more would outgrow the most kept (a few
    // hundred periods' worth of lines, some megabytes).
    void MakeRoomFor(std::size_t count);

private:
    TYearType FYearType = TYearType::Valens;
    TMarkBasis FBasis{0, 0.0};
    std::unordered_map<std::size_t, TSubListing> FWalked;
};

// Returns: the bars of levels 3 and (deepest 4) 4 of the sub bars [range.first,
// range.second) of subs, in order; none where deepest is below 3.
TDeepBands DeepBands(const std::vector<TListingEntry>& entries,
                     const std::vector<TTimelineBar>& subs,
                     std::pair<std::size_t, std::size_t> range, int32_t deepest,
                     TSubListings& listings);

// Returns: the index of the bar of bars whose period holds julianDay, or -1.
std::ptrdiff_t DeepBarAt(const std::vector<TDeepBar>& bars, double julianDay);
