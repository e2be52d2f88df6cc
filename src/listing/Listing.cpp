#include "listing/Listing.h"

#include "listing/EntryDate.h"

namespace {

// The sink that dates each start and appends its entry.
TPeriodSink EntryAppender(TDate& converter, std::vector<TListingEntry>& entries) {
    return [&converter, &entries](const TPeriodStart& start) {
        entries.push_back({start.Level, start.JulianDay, start.Sign,
                           CalendarDateOf(start.JulianDay, converter), start.AfterLoosing});
    };
}

} // namespace

void ListMajorPeriods(TChronocrator& chronocrator, TDate& converter, const TMajorWalk& walk,
                      std::vector<TListingEntry>& entries) {
    WalkMajorPeriods(chronocrator, walk, EntryAppender(converter, entries));
}

void ListSubPeriods(TChronocrator& chronocrator, TDate& converter, TYearType yearType, double start,
                    int32_t sign, std::vector<TListingEntry>& entries) {
    WalkSubPeriods(chronocrator, yearType, start, sign, EntryAppender(converter, entries));
}
