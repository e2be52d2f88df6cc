#pragma once
// TDate: calendar date <-> Julian Day, with the 1582 reform switch.
//
// Conventions
//   Years are astronomical (year 0 precedes year 1; Julian Day 0 falls in -4712).
//   Months run 1..12. The day is the day of the month with the fraction of the day:
//   1.0 is the first at 00:00, 1.5 the first at 12:00.
//   The Julian Day changes at noon: 2000-01-01 00:00 is 2451544.5.
//   Calendar: dates before 1582-10-05 00:00 are read as Julian-calendar dates, later
//   ones as Gregorian (DateToJulian); Julian Days below 2299160.5 give Julian-calendar
//   dates, later ones Gregorian (JulianToDate). The ten dates 1582-10-05..14 therefore
//   come back ten days earlier.
//   Leap years (IsLeapYear, and February in DaysInMonthOf) follow the Gregorian rule
//   for every year, negative ones included.
//
// Algorithm
//   Jean Meeus, Astronomical Algorithms, 2nd edition (Willmann-Bell, 1998), chapter 7
//   "Julian Day": the Julian Day of a calendar date (with A and B for Gregorian dates)
//   and the calendar date of a Julian Day (Z, F, alpha, A to E). DateTime.cpp names
//   each of the book's intermediate values for what it is, with its letter and its
//   range over the valid range below. The divisions of the book are taken as
//   multiplications by extended-precision reciprocals.
//
// Arithmetic
//   All floating-point work is in 80-bit extended precision; values become doubles only
//   where they are stored. Integer sums are 32-bit (wrapping, never undefined).
//   Trunc (rtl/Trunc.h) throws EInvalidOp ("Invalid floating point operation") outside
//   the signed 32-bit range.
//
// Valid range
//   Round trips are exact for every date -4712-01-01 .. 10000-12-31.
//   DateToJulian throws for years above 5874773 or below -5884205 (January and February:
//   above 5874774, below -5884204); FReformYear, FDateYear and FDecimalYear are then
//   already written and FJulianDay keeps its old value.
//   JulianToDate throws when julianDay + 0.5 leaves the 32-bit range; no field changes.
//   Nothing is validated: month 0 or 13, day 0 or day 31 of February are computed with
//   by the formulas (2023-02-31 gives the Julian Day of 2023-03-03).
//
// State
//   A new object is all zero (year 0, month 0, day 0.0). The current date (FYear,
//   FMonth, FDay) is written only by SetDate and JulianToDate; FJulianDay only by
//   DateToJulian (through JulianCalendarJD / GregorianCalendarJD). One instance serves
//   every caller in turn. No operation allocates.

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "TDate needs the 80-bit extended format (64-bit significand)");

class TDate {
public:
    // Stores the current date; no conversion.
    void SetDate(int32_t year, int32_t month, double day);

    // FDecimalYear := year + (day of the year, 1 January 00:00 = 1.0) / days in the year;
    // the year 1582 counts 355 days.
    void ComputeDecimalYear(int32_t year, int32_t month, double day);

    // FJulianDay := the Julian Day of the date, by the Julian rule before 1582-10-05 00:00
    // and the Gregorian rule from then on. Sets FReformYear, FDateYear and FDecimalYear.
    void DateToJulian(int32_t year, int32_t month, double day);
    void JulianCalendarJD(int32_t year, int32_t month, double day);
    void GregorianCalendarJD(int32_t year, int32_t month, double day);

    // Current date := the calendar date of julianDay (fields written only on success).
    void JulianToDate(double julianDay);

    double GetJulianDay() const { return FJulianDay; }
    int32_t GetYear() const { return FYear; }
    int32_t GetMonth() const { return FMonth; }
    double GetDay() const { return FDay; }
    // FDay truncated toward zero; throws EInvalidOp outside the 32-bit range.
    int32_t GetDayNumber() const;

    // Gregorian rule for any year: divisible by 4, and not by 100 unless by 400.
    static bool IsLeapYear(int32_t year);
    bool LeapYear() const { return IsLeapYear(FYear); }
    int32_t DaysInMonth() const { return DaysInMonthOf(FMonth); }
    // Length of month 1..12 in year FYear; 0 for any other month number.
    int32_t DaysInMonthOf(int32_t month) const;

private:
    int32_t FYear = 0;
    int32_t FMonth = 0;
    double FDay = 0.0;
    double FJulianDay = 0.0;
    double FDecimalYear = 0.0;
    double FReformYear = 0.0;
    double FDateYear = 0.0;
};
