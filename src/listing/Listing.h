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

#include <vector>

// The major and sub periods of walk (at most walk.Capacity entries). converter dates
// what the integer path does not cover.
void ListMajorPeriods(TChronocrator& chronocrator, TDate& converter, const TMajorWalk& walk,
                      std::vector<TListingEntry>& entries);

// The level 3 and 4 periods of the level-2 period of sign that begins at start.
void ListSubPeriods(TChronocrator& chronocrator, TDate& converter, TYearType yearType, double start,
                    int32_t sign, std::vector<TListingEntry>& entries);
