#include "listing/Listing.h"

#include "listing/EntryDate.h"

namespace {

// Dates each start and appends its entry; an entry whose date fails is not made.
// The fields are written one by one: a braced temporary would be assembled on the
// stack and read back wider than it was written, which stalls every store and
// makes a listing half again as slow.
template <class TWalk>
void ListDated(TWalk&& walk, TDate& converter, std::vector<TListingEntry>& entries) {
    walk([&converter, &entries](const TPeriodStart& start) {
        const TCalendarDate date = CalendarDateOf(start.JulianDay, converter);
        TListingEntry& entry = entries.emplace_back();
        entry.Level = start.Level;
        entry.JulianDay = start.JulianDay;
        entry.Sign = start.Sign;
        entry.Date = date;
        entry.AfterLoosing = start.AfterLoosing;
    });
}

} // namespace

void ListMajorPeriods(TChronocrator& chronocrator, TDate& converter, const TMajorWalk& walk,
                      std::vector<TListingEntry>& entries) {
    ListDated([&](const TPeriodSink& sink) { WalkMajorPeriods(chronocrator, walk, sink); },
              converter, entries);
}

void ListSubPeriods(TChronocrator& chronocrator, TDate& converter, TYearType yearType, double start,
                    int32_t sign, std::vector<TListingEntry>& entries) {
    ListDated(
        [&](const TPeriodSink& sink) { WalkSubPeriods(chronocrator, yearType, start, sign, sink); },
        converter, entries);
}
