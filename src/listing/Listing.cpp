#include "listing/Listing.h"

#include "listing/EntryDate.h"

#include <algorithm>
#include <cstdint>
#include <functional>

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

namespace {

// Watches a walk for the end of its first listed starts: the start that follows
// them, or else the last start of the top level, whose own length ends the walk.
class TEndWatch {
public:
    TEndWatch(std::size_t listed, int32_t topLevel) : FListed(listed), FTopLevel(topLevel) {}

    void operator()(const TPeriodStart& start) {
        if (FSeen == FListed) {
            FNext = start;
        }
        if (start.Level == FTopLevel && FSeen < FListed) {
            FLastTop = start;
        }
        ++FSeen;
    }

    // topLength gives the length of a top-level period.
    template <class TLength> double End(double walkStart, TLength&& topLength) const {
        if (FSeen > FListed) {
            return FNext.JulianDay;
        }
        if (FListed == 0 || FSeen == 0) {
            return walkStart;
        }
        return AddDays(FLastTop.JulianDay, topLength(FLastTop.Sign));
    }

private:
    std::size_t FListed;
    int32_t FTopLevel;
    std::size_t FSeen = 0;
    TPeriodStart FNext{};
    TPeriodStart FLastTop{};
};

} // namespace

double MajorListingEnd(TChronocrator& chronocrator, const TMajorWalk& walk, std::size_t listed) {
    TEndWatch watch(listed, 1);
    TMajorWalk further = walk;
    further.Capacity = static_cast<int32_t>(std::min<std::size_t>(listed + 1, INT32_MAX));
    WalkMajorPeriods(chronocrator, further, std::ref(watch));
    return watch.End(walk.Start, [&](int32_t sign) {
        chronocrator.CalcPeriod(1, walk.YearType, sign);
        return chronocrator.GetPeriod();
    });
}

double SubListingEnd(TChronocrator& chronocrator, TYearType yearType, double start, int32_t sign,
                     std::size_t listed) {
    TEndWatch watch(listed, 3);
    WalkSubPeriods(chronocrator, yearType, start, sign, std::ref(watch));
    return watch.End(start,
                     [&](int32_t topSign) { return chronocrator.Level3Length(yearType, topSign); });
}
