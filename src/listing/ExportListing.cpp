#include "listing/ExportListing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int64_t KMillisecondsPerDay = 86400000;
// Julian Day number of 1970-01-01, the day count's origin below.
constexpr int64_t KUnixEpochDayNumber = 2440588;

// Division rounding toward minus infinity.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Julian Day number of a date in the Julian or the proleptic Gregorian calendar;
// any year.
int64_t CivilDayNumber(const TCivilDate& date, bool julianCalendar) {
    const int64_t a = (14 - date.Month) / 12;                     // 1 for Jan, Feb
    const int64_t y = static_cast<int64_t>(date.Year) + 4800 - a; // March-based year
    const int64_t m = date.Month + 12 * a - 3;                    // 0 = March .. 11 = Feb
    const int64_t days = date.Day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4);
    if (julianCalendar) {
        return days - 32083;
    }
    return days - FloorDiv(y, 100) + FloorDiv(y, 400) - 32045;
}

} // namespace

int64_t EntryDayNumber(const TListingEntry& entry) {
    return CivilDayNumber(EntryCivilDate(entry), IsJulianCalendarDate(entry));
}

// Days counted from 1970 by eras of 400 years.
TCivilDate GregorianOfDayNumber(int64_t dayNumber) {
    const int64_t z = dayNumber - KUnixEpochDayNumber + 719468; // days from 0000-03-01
    const int64_t era = FloorDiv(z, 146097);                    // 400-year eras
    const int64_t doe = z - era * 146097;                       // [0, 146096]
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const int64_t mp = (5 * doy + 2) / 153;           // 0 = March .. 11 = Feb
    const int64_t day = doy - (153 * mp + 2) / 5 + 1; // [1, 31]
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;  // [1, 12]
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

TCivilDate EntryCivilDate(const TListingEntry& entry) {
    return {entry.Date.Year, entry.Date.Month, static_cast<int32_t>(std::trunc(entry.Date.Day))};
}

bool IsJulianCalendarDate(const TListingEntry& entry) {
    return entry.JulianDay < KGregorianReformJulianDay;
}

TCivilDate GregorianDate(const TListingEntry& entry) {
    return GregorianOfDayNumber(EntryDayNumber(entry));
}

std::string IsoDateText(const TCivilDate& date) {
    char text[32];
    const char* sign = date.Year < 0 ? "-" : "";
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d", sign, std::abs(date.Year), date.Month,
                  date.Day);
    return text;
}

TClockTime EntryClockTime(const TListingEntry& entry) {
    const double fraction = entry.Date.Day - std::floor(entry.Date.Day);
    // A fraction that rounds to the next midnight stays on its own day.
    const int64_t ms =
        std::min<int64_t>(std::llround(fraction * KMillisecondsPerDay), KMillisecondsPerDay - 1);
    const int64_t seconds = ms / 1000;
    return {static_cast<int32_t>(seconds / 3600), static_cast<int32_t>(seconds / 60 % 60),
            static_cast<int32_t>(seconds % 60)};
}

std::string IsoTimeText(const TListingEntry& entry) {
    const TClockTime time = EntryClockTime(entry);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.Hour, time.Minute, time.Second);
    return text;
}
