#include "listing/TimeLords.h"

#include <climits>
#include <cmath>

namespace {

// Thrown by a sink to end a walk once it has passed what it looks for.
struct TWalkDone {};

// Keeps, of a walk's two levels' starts, the last one of each at or before the
// moment (a start of the upper level forgets the lower one's) and the next one of
// the level after it. sharesLine: an upper start is the lower level's first, too.
class TLordWatch {
public:
    TLordWatch(double moment, int32_t upperLevel, bool sharesLine)
        : FMoment(moment), FUpper(upperLevel), FSharesLine(sharesLine) {}

    void operator()(const TPeriodStart& start) {
        const bool upper = start.Level == FUpper;
        if (start.JulianDay > FMoment) {
            Passed(FSlots[upper ? 0 : 1], start.JulianDay);
            if (upper) {
                Passed(FSlots[1], start.JulianDay);
                throw TWalkDone{};
            }
            return;
        }
        if (upper) {
            FSlots[0] = TSlot{true, start, false, 0.0};
            FSlots[1] = TSlot{FSharesLine, start, false, 0.0};
            FSlots[1].Start.Level = FUpper + 1;
        } else {
            FSlots[1] = TSlot{true, start, false, 0.0};
        }
    }

    // The lord of a level; its end is the next start, or else the parent's end.
    TTimeLord Lord(int32_t level, double parentEnd) const {
        const TSlot& slot = FSlots[level - FUpper];
        return {level, slot.Start.Sign, slot.Start.JulianDay, slot.HasNext ? slot.Next : parentEnd,
                slot.Start.AfterLoosing};
    }

private:
    struct TSlot {
        bool Held = false;
        TPeriodStart Start{};
        bool HasNext = false;
        double Next = 0.0;
    };
    static void Passed(TSlot& slot, double julianDay) {
        if (slot.Held && !slot.HasNext) {
            slot.HasNext = true;
            slot.Next = julianDay;
        }
    }

    double FMoment;
    int32_t FUpper;
    bool FSharesLine;
    std::array<TSlot, 2> FSlots{};
};

template <class TWalk> void WalkUntilDone(TWalk&& walk) {
    try {
        walk();
    } catch (const TWalkDone&) {
        // The walk passed the moment: the rest is not needed.
    }
}

} // namespace

std::optional<TTimeLords> TimeLordsAt(TChronocrator& chronocrator, const TReleasing& releasing,
                                      double moment) {
    if (!(moment >= releasing.Start) || !std::isfinite(moment)) {
        return std::nullopt;
    }
    TLordWatch majors(moment, 1, true);
    const TMajorWalk walk{releasing.Start, releasing.StartSign,       releasing.YearType,
                          INT32_MAX,       releasing.LooseBondAlways, INT32_MAX};
    WalkUntilDone([&] { WalkMajorPeriods(chronocrator, walk, std::ref(majors)); });
    TTimeLords lords{};
    lords[0] = majors.Lord(1, 0.0);
    lords[1] = majors.Lord(2, lords[0].Ends);
    TLordWatch subs(moment, 3, false);
    WalkUntilDone([&] {
        WalkSubPeriods(chronocrator, releasing.YearType, lords[1].Begins, lords[1].Sign,
                       std::ref(subs));
    });
    lords[2] = subs.Lord(3, lords[1].Ends);
    lords[3] = subs.Lord(4, lords[2].Ends);
    return lords;
}
