#include "listing/TimelineDeep.h"

#include "calendar/DateTime.h"
#include "listing/Listing.h"
#include "rtl/Errors.h"

#include <algorithm>

namespace {

constexpr std::size_t KMostWalked = 400;

double ShortestLength(TYearType yearType, int32_t level) {
    const TChronocrator chronocrator;
    double shortest = 0.0;
    for (int32_t sign = 0; sign < KSignCount; ++sign) {
        const double length = level == 3 ? chronocrator.Level3Length(yearType, sign)
                                         : chronocrator.Level4Length(yearType, sign);
        shortest = sign == 0 ? length : std::min(shortest, length);
    }
    return shortest;
}

void AddBarsOf(const TSubListing& listing, const TTimelineBar& parent, int32_t deepest,
               TDeepBands& bands) {
    const std::vector<TListingEntry>& lines = listing.Entries;
    for (std::size_t n = 0; n < lines.size() && lines[n].JulianDay < parent.End; ++n) {
        if (lines[n].Level > deepest) {
            continue;
        }
        // A level-3 period ends at the next level-3 line, a level-4 one at the next line.
        const double end = lines[n].Level == 3    ? PeriodEnd(lines, n, listing.End)
                           : n + 1 < lines.size() ? lines[n + 1].JulianDay
                                                  : listing.End;
        // Summed in doubles, a level-4 line may begin a trifle after the next level-3
        // line: it keeps its line, with no width.
        const double start = lines[n].JulianDay;
        const TDeepBar bar{parent.Entry, n, start, std::max(start, std::min(end, parent.End))};
        (lines[n].Level == 3 ? bands.Level3 : bands.Level4).push_back(bar);
    }
}

} // namespace

int32_t DeepestShownLevel(TYearType yearType, double daysPerPixel, double minPixels) {
    for (const int32_t level : {4, 3}) {
        if (ShortestLength(yearType, level) / daysPerPixel >= minPixels) {
            return level;
        }
    }
    return 2;
}

void TSubListings::Reset(TYearType yearType, const TMarkBasis& basis) {
    FYearType = yearType;
    FBasis = basis;
    FWalked.clear();
}

const TSubListing& TSubListings::Of(const std::vector<TListingEntry>& entries, std::size_t entry) {
    const auto found = FWalked.find(entry);
    if (found != FWalked.end()) {
        return found->second;
    }
    TSubListing& listing = FWalked[entry];
    const TListingEntry& line = entries[entry];
    TChronocrator chronocrator;
    TDate converter;
    try {
        listing.End = ListSubPeriods(chronocrator, converter, FYearType, line.JulianDay, line.Sign,
                                     listing.Entries);
    } catch (const EInvalidOp&) {
        TChronocrator scratch;
        listing.End =
            SubListingEnd(scratch, FYearType, line.JulianDay, line.Sign, listing.Entries.size());
    }
    listing.Marks = ListingMarks(listing.Entries, PeriodEnds(listing.Entries, listing.End), FBasis);
    return listing;
}

const TSubListing* TSubListings::Find(std::size_t entry) const {
    const auto found = FWalked.find(entry);
    return found != FWalked.end() ? &found->second : nullptr;
}

void TSubListings::MakeRoomFor(std::size_t count) {
    if (FWalked.size() + count > KMostWalked) {
        FWalked.clear();
    }
}

TDeepBands DeepBands(const std::vector<TListingEntry>& entries,
                     const std::vector<TTimelineBar>& subs,
                     std::pair<std::size_t, std::size_t> range, int32_t deepest,
                     TSubListings& listings) {
    TDeepBands bands;
    if (deepest < 3) {
        return bands;
    }
    listings.MakeRoomFor(range.second - range.first);
    for (std::size_t n = range.first; n < range.second; ++n) {
        AddBarsOf(listings.Of(entries, subs[n].Entry), subs[n], deepest, bands);
    }
    return bands;
}

std::ptrdiff_t DeepBarAt(const std::vector<TDeepBar>& bars, double julianDay) {
    return BarHolding(bars, julianDay);
}
