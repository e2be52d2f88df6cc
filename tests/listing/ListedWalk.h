#pragma once
// A major walk listed whole, with the end its listing reports: the input of the
// timeline's geometry and band tests.

#include "listing/Listing.h"

#include <vector>

struct TListed {
    std::vector<TListingEntry> Entries;
    double End;
};

inline TListed ListingOf(const TMajorWalk& walk) {
    TChronocrator chronocrator;
    TDate converter;
    TListed listed;
    listed.End = ListMajorPeriods(chronocrator, converter, walk, listed.Entries);
    return listed;
}
