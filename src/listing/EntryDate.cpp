#include "listing/EntryDate.h"

namespace {

// The day numbers the integer path serves; the test compares every one with TDate.
constexpr int32_t KFirstFastDay = 1;
constexpr int32_t KEndOfFastDays = 1 << 23;
// The first day number counted in the Gregorian calendar (1582-10-15).
constexpr int64_t KFirstGregorianDay = 2299161;

// TDate's conversion with its extended quotients replaced by the exact integer
// quotients they equal on these day numbers (all operands are positive here, so
// truncation is floor division).
TCalendarDate DateOfDayNumber(int64_t dayNumber, double fraction) {
    int64_t b = dayNumber + 1524;
    if (dayNumber >= KFirstGregorianDay) {
        // Centuries since 400-02-29 (in days of 36524.25), less the leap centuries.
        const int64_t alpha = (4 * dayNumber - 7468865) / 146097;
        b += 1 + alpha - alpha / 4;
    }
    const int64_t c = (100 * b - 12210) / 36525; // years since -4716, March-based
    const int64_t d = 1461 * c / 4;              // days in those years
    const int64_t e = 10000 * (b - d) / 306001;  // month count, 4..15
    const int64_t wholeDay = b - d - 306001 * e / 10000;
    const int32_t month = static_cast<int32_t>(e < 14 ? e - 1 : e - 13);
    const int32_t year = static_cast<int32_t>(month > 2 ? c - 4716 : c - 4715);
    // wholeDay + fraction is exact in extended and so rounds alike in double.
    return {year, month, static_cast<double>(wholeDay) + fraction};
}

} // namespace

TCalendarDate CalendarDateOf(double julianDay, TDate& converter) {
    // From 0.5 on, julianDay + 0.5 is exact in extended, so the double sum rounds as
    // TDate's does; subtracting the whole part of a double is exact.
    if (julianDay >= 0.5 && julianDay < KEndOfFastDays - 0.5) {
        const double shifted = julianDay + 0.5;
        const auto dayNumber = static_cast<int32_t>(shifted);
        if (dayNumber >= KFirstFastDay) {
            return DateOfDayNumber(dayNumber, shifted - dayNumber);
        }
    }
    converter.JulianToDate(julianDay);
    // A line writes the day number: a day beyond the 32-bit range fails here, while
    // listing, and never later while a line is shown.
    converter.GetDayNumber();
    return {converter.GetYear(), converter.GetMonth(), converter.GetDay()};
}
