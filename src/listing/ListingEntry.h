#pragma once
// One line of a listing as data: the period that begins there and its calendar date.

#include <cstdint>

// A listing's first lines are its header: a title, the name, and a blank line.
constexpr int32_t KHeaderLineCount = 3;

// A calendar date as TDate::JulianToDate leaves it: astronomical year, month 1..12
// and the day of the month with the fraction of the day.
struct TCalendarDate {
    int32_t Year;
    int32_t Month;
    double Day;
};

struct TListingEntry {
    int32_t Level;      // 1 major, 2 sub, 3 level-3, 4 level-4 period
    int32_t Sign;       // unreduced sign number, as the line tables record it
    double JulianDay;   // the moment the period begins
    TCalendarDate Date; // of JulianDay
    // The bond was loosed just before this period: its sign is 6 beyond the count.
    bool AfterLoosing;
};
