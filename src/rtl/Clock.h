#pragma once
// The local clock and the day count of date-time values.
//
// TDateTime: days since 1899-12-30 00:00 local time (day 0); the fraction is the
// time of day. Before day 0 the value is sign and magnitude: the whole part counts
// the days back, and the fraction of the absolute value is the time of day
// (-1.25 is 1899-12-29 06:00). Dates are proleptic Gregorian, astronomical years.

#include <cstdint>
#include <functional>

using TDateTime = double;

// Returns: the current local date and time, from the installed source.
TDateTime Now();
// Returns: the whole days of Now(), that is today at 00:00.
TDateTime Date();
// Returns: the fraction of Now(), that is the time of day, in [0, 1).
TDateTime Time();

// Replaces the clock that Now() reads; an empty function restores the system's
// local clock. Tests use it to fix "now".
void SetNowSource(std::function<TDateTime()> source);

// Returns the proleptic Gregorian date of a count of days since 1970-01-01, for any
// count of the 64-bit range a calendar can reach.
void CivilFromDays(int64_t days, int& year, int& month, int& day);

// Returns the calendar date of the value's whole days (truncated toward zero).
// Throws EInvalidOp when those days lie outside the signed 32-bit range (or NaN).
void DecodeDate(TDateTime value, int& year, int& month, int& day);

// Returns the value of a local date and time; month 1..12, day within the month,
// hour 0..23, minute and second 0..59, millisecond 0..999. The time is the
// milliseconds of the day / 86400000, taken in extended precision.
// Throws EConvertError "Invalid argument to date encode" for any other argument.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond);
