#pragma once
// The calendar date of a period start, as TDate::JulianToDate gives it, bit for bit.

#include "calendar/DateTime.h"
#include "listing/ListingEntry.h"

// Takes: a Julian Day. Returns: FYear, FMonth and FDay as converter.JulianToDate would
// leave them. Day numbers (Julian Day + 0.5, truncated) of 1 .. 2^23 - 1 (-4712 to
// beyond 18000) take an integer path that a test checks day by day against TDate; all
// others are converted by converter. Throws EInvalidOp where JulianToDate does, and
// where the day number leaves the 32-bit range (GetDayNumber).
TCalendarDate CalendarDateOf(double julianDay, TDate& converter);
