#pragma once
// The historical calendar, written independently of TDate so that it can check it:
// the Julian calendar up to 1582-10-04, the Gregorian calendar from 1582-10-15 on.
// Used by the round-trip test and the calendar benchmark.

#include <cstdint>

struct TCalendarDate {
    int32_t Year;
    int32_t Month;
    int32_t Day;
};

inline bool IsHistoricalLeapYear(int32_t year) {
    if (year <= 1582) {
        return year % 4 == 0; // astronomical years: 0, -4, -8 ... are Julian leap years
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

inline int32_t HistoricalMonthLength(int32_t year, int32_t month) {
    static constexpr int32_t KLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsHistoricalLeapYear(year) ? 29 : KLengths[month - 1];
}

// Calls visit(const TCalendarDate&) for every date from firstYear-01-01 to
// lastYear-12-31 in calendar order, leaving out 1582-10-05 .. 1582-10-14.
template <typename TVisit>
void ForEachHistoricalDate(int32_t firstYear, int32_t lastYear, TVisit visit) {
    for (int32_t year = firstYear; year <= lastYear; ++year) {
        for (int32_t month = 1; month <= 12; ++month) {
            const int32_t length = HistoricalMonthLength(year, month);
            for (int32_t day = 1; day <= length; ++day) {
                if (year == 1582 && month == 10 && day == 5) {
                    day = 15;
                }
                visit(TCalendarDate{year, month, day});
            }
        }
    }
}
