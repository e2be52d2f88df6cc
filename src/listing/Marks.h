#pragma once
// The marks of a listing's periods: peaks, the loosing of the bond, and now.
//
//   peak      the period's sign is angular to the reference sign: the 1st, 4th, 7th
//             or 10th sign counted from it (the reference itself is the 1st); the
//             10th is the strongest and marked apart. The reference is the Lot of
//             Fortune's sign, or the listing's start sign where no chart was used.
//   loosing   the period's sign came from a loosing of the bond (the entry's
//             AfterLoosing).
//   now       the period contains the moment: start <= now < end.
//
// A period ends where the next period of the same or a higher level begins (a major
// line's period is the major; a sub period ends at the next sub or major), and the
// last periods end with the listing: ListMajorPeriods and ListSubPeriods return
// that end (MajorListingEnd and SubListingEnd in listing/Listing.h find it again for
// a listing an error cut short). Julian Days are compared as the doubles the
// listing holds.

#include "listing/ListingEntry.h"
#include "rtl/Clock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TPeriodMarks {
    bool Peak = false;
    bool Tenth = false; // a peak in the 10th sign from the reference
    bool Loosing = false;
    bool Now = false;

    bool Any() const { return Peak || Loosing || Now; }
    bool operator==(const TPeriodMarks&) const = default;
};

// What the marks of a listing are taken against.
struct TMarkBasis {
    int32_t ReferenceSign; // any sign number; reduced modulo 12
    double Now;            // Julian Day of the present moment
};

// Returns: the end Julian Day of each entry, in the entries' order (see above).
std::vector<double> PeriodEnds(const std::vector<TListingEntry>& entries, double listingEnd);
// Returns: the end of entries[n] alone, found by looking ahead to the next period of
// its level or higher (a few lines; a major's sub periods at most).
double PeriodEnd(const std::vector<TListingEntry>& entries, std::size_t n, double listingEnd);

// Returns: whether sign is the 1st, 4th, 7th or 10th sign from referenceSign, and
// whether it is the 10th. Both take unreduced sign numbers.
bool IsAngularTo(int32_t sign, int32_t referenceSign);
bool IsTenthFrom(int32_t sign, int32_t referenceSign);

// Returns: the marks of the period of entry that ends at end.
TPeriodMarks MarksOf(const TListingEntry& entry, double end, const TMarkBasis& basis);
// Returns: the marks of every entry; ends as PeriodEnds gives them.
std::vector<TPeriodMarks> ListingMarks(const std::vector<TListingEntry>& entries,
                                       const std::vector<double>& ends, const TMarkBasis& basis);

// Returns: "peak" or "peak, tenth from Fortune", "loosing of the bond", "now", in this
// order and joined by "; "; empty without marks.
std::string MarksText(const TPeriodMarks& marks);

// Returns: the Julian Day of a local date-time value (days since 1899-12-30 00:00,
// sign and magnitude before it), summed in extended.
double JulianDayOfDateTime(TDateTime value);
