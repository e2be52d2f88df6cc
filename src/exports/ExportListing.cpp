#include "exports/ExportListing.h"

#include "rtl/Clock.h"
#include "rtl/Trunc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int64_t KMillisecondsPerDay = 86400000;
// Julian Day number of 1970-01-01, the origin of the civil day count.
constexpr int64_t KUnixEpochDayNumber = 2440588;

} // namespace

int64_t EntryDayNumber(const TListingEntry& entry) {
    // The day number the entry's date was made from, rounded as the calendar rounds it.
    return Trunc(static_cast<double>(static_cast<long double>(entry.JulianDay) + 0.5L));
}

TCivilDate GregorianOfDayNumber(int64_t dayNumber) {
    TCivilDate date{};
    CivilFromDays(dayNumber - KUnixEpochDayNumber, date.Year, date.Month, date.Day);
    return date;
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
