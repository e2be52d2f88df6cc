#pragma once
// The counting loops of the releasing: they lay the periods end to end, loosing the bond,
// and report each period start to a sink.
//
// Conventions
//   Julian Days and lengths are doubles in days; sign numbers as in TChronocrator (they
//   only grow, by 1 a period and by 6 more at a loosing of the bond, and are never
//   reduced here). Each running sum is formed in extended and stored as a double after
//   every addition.
//   The walks report starts only; dating them is the caller's business. They use
//   chronocrator as a scratch calculator; what they leave there is not part of the
//   result. An exception of the sink passes through and ends the walk; what was
//   reported before stays reported.

#include "periods/Chronocrators.h"

#include <cstdint>
#include <functional>

struct TPeriodStart {
    int32_t Level;    // 1 major line, 2 sub line, 3 level-3 line, 4 level-4 line
    double JulianDay; // the moment the period begins
    int32_t Sign;     // unreduced sign number of the period
    // The bond was loosed just before this period: its sign is 6 beyond the count.
    bool AfterLoosing = false;
};

using TPeriodSink = std::function<void(const TPeriodStart&)>;

// One step of a running sum of days, as the walks take it: added in extended, stored
// as a double. A period's start plus its length is the next start exactly.
double AddDays(double sum, double days);

// The start moment: a date's Julian Day plus a time of day (fraction of a day), summed
// in extended. The date entry shows it unrounded; the listing stores it as a double.
long double MomentJulianDay(double julianDay, double timeOfDay);

struct TMajorWalk {
    double Start;      // Julian Day of the first major period
    int32_t StartSign; // sign of the first major period, 0..11
    TYearType YearType;
    int32_t MajorCount;   // majors to list; below 1 lists none
    bool LooseBondAlways; // loose the bond after every twelfth major
    int32_t Capacity;     // the most starts the caller can record
};

// Lists walk.MajorCount major periods (level 1), each followed by the sub periods
// (level 2) that begin strictly inside it; the first sub period shares the major's
// start and line. Within a major the bond is loosed after the twelfth sub period.
// Reports at most walk.Capacity starts: a start that would exceed it ends the walk.
// Returns the number of starts reported.
int32_t WalkMajorPeriods(TChronocrator& chronocrator, const TMajorWalk& walk,
                         const TPeriodSink& sink);

// Divides the level-2 period of sign that begins at start into level-3 periods (level 3)
// and each of those into level-4 periods (level 4); a level-3 start is followed at once
// by its level-4 starts. A period is listed when it begins strictly before its parent's
// end; the last one keeps its full length. The bond is loosed once per level, after its
// twelfth period. Returns the number of starts reported (at most 284).
int32_t WalkSubPeriods(TChronocrator& chronocrator, TYearType yearType, double start, int32_t sign,
                       const TPeriodSink& sink);
