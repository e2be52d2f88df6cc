#include "periods/Releasing.h"

#include <limits>

namespace {

constexpr int32_t KMajorLevel = 1;
constexpr int32_t KSubLevel = 2;
constexpr int32_t KLevel3 = 3;
constexpr int32_t KLevel4 = 4;
// The bond is loosed after this many periods of one count.
constexpr int32_t KBondPeriods = 12;

// Hands each start to the sink, as long as the caller has room for it.
class TStartReporter {
public:
    explicit TStartReporter(const TPeriodSink& sink,
                            int32_t capacity = std::numeric_limits<int32_t>::max())
        : FSink(sink), FCapacity(capacity) {}

    // Returns false, reporting nothing, once the capacity is used up.
    bool Report(const TPeriodStart& start) {
        if (FCount >= FCapacity) {
            return false;
        }
        FSink(start);
        ++FCount;
        return true;
    }

    int32_t Count() const { return FCount; }

private:
    const TPeriodSink& FSink;
    int32_t FCapacity;
    int32_t FCount = 0;
};

struct TMajorSpan {
    int32_t Sign;
    double Length;
    double End; // the next major's start
};

// The sub periods of one major after its first. subStart runs on from major to major.
// Returns false when the reporter ran out of room.
bool WalkSubsOfMajor(TChronocrator& chronocrator, TYearType yearType, const TMajorSpan& major,
                     double& subStart, TStartReporter& reporter) {
    double elapsed = 0.0;
    int32_t subCounter = major.Sign;
    int32_t stepBack = 1; // the sign of the period ending now lies this far behind
    int32_t stepCount = 1;
    while (elapsed < major.Length) {
        ++subCounter;
        chronocrator.CalcPeriod(KSubLevel, yearType, subCounter - stepBack);
        const double length = chronocrator.GetPeriod();
        subStart = AddDays(subStart, length);
        elapsed = AddDays(elapsed, length);
        if (elapsed < major.Length) {
            if (!reporter.Report({KSubLevel, subStart, subCounter, stepBack != 1})) {
                return false;
            }
        } else {
            subStart = major.End;
        }
        ++stepCount;
        if (stepCount == KBondPeriods) {
            chronocrator.LooseBond(subCounter);
            subCounter = chronocrator.GetSign();
            stepBack = 7;
        } else {
            stepBack = 1;
        }
    }
    return true;
}

// One level of the level 3/4 walk. Start dates the lines, Sum drives the loop test:
// two accumulators of the same lengths.
struct TLevelRun {
    int32_t Sign;
    double Start;
    double Sum = 0.0;
    int32_t Count = 0;
    bool AfterLoosing = false; // of the period that begins at Start
};

// Moves past one period; the count is never reset, so the bond is loosed once at most.
void AdvanceLevel(TLevelRun& run, double length, TChronocrator& chronocrator) {
    run.Start = AddDays(run.Start, length);
    run.Sum = AddDays(run.Sum, length);
    ++run.Sign;
    ++run.Count;
    run.AfterLoosing = run.Count == KBondPeriods;
    if (run.AfterLoosing) {
        chronocrator.LooseBond(run.Sign);
        run.Sign = chronocrator.GetSign();
    }
}

} // namespace

double AddDays(double sum, double days) {
    return static_cast<double>(static_cast<long double>(sum) + days);
}

long double MomentJulianDay(double julianDay, double timeOfDay) {
    return static_cast<long double>(julianDay) + timeOfDay;
}

int32_t WalkMajorPeriods(TChronocrator& chronocrator, const TMajorWalk& walk,
                         const TPeriodSink& sink) {
    TStartReporter reporter(sink, walk.Capacity);
    int32_t majorSign = walk.StartSign;
    double majorStart = walk.Start;
    double subStart = walk.Start;
    int32_t majorCount = 0;
    bool afterLoosing = false;
    for (int32_t i = 0; i < walk.MajorCount; ++i) {
        if (!reporter.Report({KMajorLevel, majorStart, majorSign, afterLoosing})) {
            break;
        }
        chronocrator.CalcPeriod(KMajorLevel, walk.YearType, majorSign);
        const double majorLength = chronocrator.GetPeriod();
        majorStart = AddDays(majorStart, majorLength);
        const TMajorSpan major{majorSign, majorLength, majorStart};
        if (!WalkSubsOfMajor(chronocrator, walk.YearType, major, subStart, reporter)) {
            break;
        }
        ++majorSign;
        ++majorCount;
        afterLoosing = walk.LooseBondAlways && majorCount % KBondPeriods == 0;
        if (afterLoosing) {
            chronocrator.LooseBond(majorSign);
            majorSign = chronocrator.GetSign();
        }
    }
    return reporter.Count();
}

int32_t WalkSubPeriods(TChronocrator& chronocrator, TYearType yearType, double start, int32_t sign,
                       const TPeriodSink& sink) {
    TStartReporter reporter(sink);
    chronocrator.CalcPeriod(KSubLevel, yearType, sign);
    const double limit = chronocrator.GetPeriod();
    TLevelRun level3{sign, start};
    while (level3.Sum < limit) {
        reporter.Report({KLevel3, level3.Start, level3.Sign, level3.AfterLoosing});
        const double length3 = chronocrator.Level3Length(yearType, level3.Sign);
        TLevelRun level4{level3.Sign, level3.Start};
        AdvanceLevel(level3, length3, chronocrator);
        while (level4.Sum < length3) {
            reporter.Report({KLevel4, level4.Start, level4.Sign, level4.AfterLoosing});
            AdvanceLevel(level4, chronocrator.Level4Length(yearType, level4.Sign), chronocrator);
        }
    }
    return reporter.Count();
}
