#pragma once
// The time lords of a moment: the periods of levels 1 to 4 of one releasing that
// hold it, found with the walks the main and sub-period listings are made by.
//
//   L1      the last major period that begins at or before the moment;
//   L2      the last sub period of L1 that begins at or before it (the first shares
//           the major's start and sign);
//   L3, L4  the last level-3 period of L2, and the last level-4 period of that L3,
//           that begin at or before it.
// A moment exactly at a period's start belongs to the new period. Each period ends
// where the next one of its level in the same parent begins, the last one with its
// parent (for a major: the next major's start); the last level-4 period of a level-3
// period may reach past that end, and so may a level-3 one past its sub period's:
// then the moment is held by the one the rule picks.
//
// Conventions
//   Julian Days as the listings hold them, in the clock the listing counts in;
//   signs unreduced, as the walks give them.

#include "periods/Chronocrators.h"
#include "periods/Releasing.h"

#include <array>
#include <cstdint>
#include <optional>

struct TTimeLord {
    int32_t Level;
    int32_t Sign;
    double Begins;
    double Ends;
    bool AfterLoosing;
};

using TTimeLords = std::array<TTimeLord, 4>;

// What a releasing starts from, and how it counts.
struct TReleasing {
    double Start;
    int32_t StartSign;
    TYearType YearType;
    bool LooseBondAlways;
};

// The lords of L1..L4 at moment; none before the releasing's start (or for a moment
// that is no finite number).
std::optional<TTimeLords> TimeLordsAt(TChronocrator& chronocrator, const TReleasing& releasing,
                                      double moment);
