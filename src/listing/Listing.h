#pragma once
// The two listings as data: the walks' period starts, each with its calendar date.
//
// Entries are appended to the caller's vector one by one, so that when a date cannot
// be converted (EInvalidOp) the entries made before the error stay there. The line
// tables of the main listing are the caller's business.

#include "calendar/DateTime.h"
#include "listing/ListingEntry.h"
#include "periods/Chronocrators.h"
#include "periods/Releasing.h"

#include <cstddef>
#include <vector>

// The major and sub periods of walk (at most walk.Capacity entries). converter dates
// what the integer path does not cover. Returns: the listing's end, as
// MajorListingEnd gives it; it walks again only when the capacity was reached.
double ListMajorPeriods(TChronocrator& chronocrator, TDate& converter, const TMajorWalk& walk,
                        std::vector<TListingEntry>& entries);

// The level 3 and 4 periods of the level-2 period of sign that begins at start.
// Returns: the listing's end, as SubListingEnd gives it, without a second walk.
double ListSubPeriods(TChronocrator& chronocrator, TDate& converter, TYearType yearType,
                      double start, int32_t sign, std::vector<TListingEntry>& entries);

// The moment a listing of listed entries ends, so that its last periods have an end
// (see PeriodEnds in listing/Marks.h), for a listing cut short by an error. Both walk
// once more without dating: where
// the walk goes on beyond the listed entries (the capacity was reached, or a date
// failed), the listing ends where its next period would begin; otherwise it ends
// with its last top-level period (a major, or a level-3 period), its start plus its
// length as the walk sums them: bit for bit the next start the walk would have made.
// An empty listing ends where it begins.
double MajorListingEnd(TChronocrator& chronocrator, const TMajorWalk& walk, std::size_t listed);
double SubListingEnd(TChronocrator& chronocrator, TYearType yearType, double start, int32_t sign,
                     std::size_t listed);
