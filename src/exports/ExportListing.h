#pragma once
// What the saved formats take from a listing, and the dates and times they write.

#include "exports/ListingSource.h"
#include "listing/ListingEntry.h"
#include "listing/Marks.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A listing as the lists hold it: its entries, each period's end (PeriodEnds) and
// marks (ListingMarks), the name of its header, and the calendar date of the
// listing's end (where its last periods end).
struct TExportListing {
    std::string_view Name; // UTF-8
    const std::vector<TListingEntry>& Entries;
    const std::vector<double>& Ends;
    const std::vector<TPeriodMarks>& Marks;
    TCalendarDate EndDate;
    // What Marks were taken against; a major line's first sub period is marked by it.
    TMarkBasis Basis;
    // What the listing was computed from; without it a file names nothing of it.
    const TListingSource* Source = nullptr;
};

// A civil date: astronomical year (0 is 1 BC), month 1..12, day 1..31.
struct TCivilDate {
    int32_t Year;
    int32_t Month;
    int32_t Day;
};

// Julian Days below this are dated in the Julian calendar, as the lines are.
constexpr double KGregorianReformJulianDay = 2299160.5;

// The date of an entry as its line shows it, and the calendar that date is in.
TCivilDate EntryCivilDate(const TListingEntry& entry);
bool IsJulianCalendarDate(const TListingEntry& entry);
// The Julian Day number (the day count at noon) of the day the entry's line shows.
int64_t EntryDayNumber(const TListingEntry& entry);
// The proleptic Gregorian date of a Julian Day number.
TCivilDate GregorianOfDayNumber(int64_t dayNumber);
// The entry's day in the Gregorian calendar (a Julian-calendar date is converted).
TCivilDate GregorianDate(const TListingEntry& entry);

// "YYYY-MM-DD", a negative year with its sign ("-0044-03-15").
std::string IsoDateText(const TCivilDate& date);
// The time of day of the entry's date as "HH:MM:SS", milliseconds rounded as
// DecodeTime would and then cut off.
std::string IsoTimeText(const TListingEntry& entry);
// The time of day's hours, minutes and seconds.
struct TClockTime {
    int32_t Hour;
    int32_t Minute;
    int32_t Second;
};
TClockTime EntryClockTime(const TListingEntry& entry);
