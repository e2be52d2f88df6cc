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

double MajorLength(TChronocrator& chronocrator, TYearType yearType, int32_t sign) {
    chronocrator.CalcPeriod(1, yearType, sign);
    return chronocrator.GetPeriod();
}

// The end of the last entry of topLevel from entries[first] on: its start plus its
// length, as the walk sums them; none when there is no such entry.
template <class TLength>
double LastTopEnd(const std::vector<TListingEntry>& entries, std::size_t first, int32_t topLevel,
                  double none, TLength&& length) {
    for (std::size_t n = entries.size(); n-- > first;) {
        if (entries[n].Level == topLevel) {
            return AddDays(entries[n].JulianDay, length(entries[n].Sign));
        }
    }
    return none;
}

} // namespace

double ListMajorPeriods(TChronocrator& chronocrator, TDate& converter, const TMajorWalk& walk,
                        std::vector<TListingEntry>& entries) {
    const std::size_t first = entries.size();
    ListDated([&](const TPeriodSink& sink) { WalkMajorPeriods(chronocrator, walk, sink); },
              converter, entries);
    const std::size_t listed = entries.size() - first;
    // A walk that filled the capacity may have been cut: only a second walk can tell.
    if (walk.Capacity <= 0 || listed >= static_cast<std::size_t>(walk.Capacity)) {
        return MajorListingEnd(chronocrator, walk, listed);
    }
    return LastTopEnd(entries, first, 1, walk.Start,
                      [&](int32_t sign) { return MajorLength(chronocrator, walk.YearType, sign); });
}

double ListSubPeriods(TChronocrator& chronocrator, TDate& converter, TYearType yearType,
                      double start, int32_t sign, std::vector<TListingEntry>& entries) {
    const std::size_t first = entries.size();
    ListDated(
        [&](const TPeriodSink& sink) { WalkSubPeriods(chronocrator, yearType, start, sign, sink); },
        converter, entries);
    return LastTopEnd(entries, first, 3, start, [&](int32_t topSign) {
        return chronocrator.Level3Length(yearType, topSign);
    });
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
    return watch.End(walk.Start,
                     [&](int32_t sign) { return MajorLength(chronocrator, walk.YearType, sign); });
}

double SubListingEnd(TChronocrator& chronocrator, TYearType yearType, double start, int32_t sign,
                     std::size_t listed) {
    TEndWatch watch(listed, 3);
    WalkSubPeriods(chronocrator, yearType, start, sign, std::ref(watch));
    return watch.End(start,
                     [&](int32_t topSign) { return chronocrator.Level3Length(yearType, topSign); });
}
