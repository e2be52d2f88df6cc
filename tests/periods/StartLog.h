#pragma once
// Runs the releasing walks and records each reported start together with its calendar
// date by TDate.

#include "YearTypes.h"
#include "calendar/DateTime.h"
#include "periods/Chronocrators.h"
#include "periods/Releasing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct TLoggedStart {
    TPeriodStart Start;
    int32_t Year;
    int32_t Month;
    double Day;
};

inline TPeriodSink LogInto(std::vector<TLoggedStart>& log, TDate& date) {
    return [&log, &date](const TPeriodStart& start) {
        date.JulianToDate(start.JulianDay);
        log.push_back({start, date.GetYear(), date.GetMonth(), date.GetDay()});
    };
}

// walk(chronocrator, sink) runs one walk and returns its count of starts.
template <typename TWalk> std::vector<TLoggedStart> LogWalk(TWalk walk) {
    TDate date;
    TChronocrator chronocrator;
    std::vector<TLoggedStart> log;
    const int32_t reported = walk(chronocrator, LogInto(log, date));
    EXPECT_EQ(reported, static_cast<int32_t>(log.size())) << "count and sink disagree";
    return log;
}

inline std::vector<TLoggedStart> LogMajorWalk(const TMajorWalk& walk) {
    return LogWalk([&walk](TChronocrator& chronocrator, const TPeriodSink& sink) {
        return WalkMajorPeriods(chronocrator, walk, sink);
    });
}

inline std::vector<TLoggedStart> LogSubWalk(TYearType yearType, double start, int32_t sign) {
    return LogWalk([=](TChronocrator& chronocrator, const TPeriodSink& sink) {
        return WalkSubPeriods(chronocrator, yearType, start, sign, sink);
    });
}

// "month/day/year" with the day's fraction cut off.
inline std::string AmericanDate(const TLoggedStart& logged) {
    return std::to_string(logged.Month) + "/" + std::to_string(static_cast<int32_t>(logged.Day)) +
           "/" + std::to_string(logged.Year);
}

// The fraction of the day in milliseconds, to the nearest millisecond.
inline int64_t MillisecondOfDay(const TLoggedStart& logged) {
    const double fraction = logged.Day - std::trunc(logged.Day);
    return std::llround(fraction * 86400000.0) % 86400000;
}

// "hh:mm am" / "hh:mm pm" on the 12-hour clock, seconds cut off.
inline std::string ClockTime(const TLoggedStart& logged) {
    const int64_t minutes = MillisecondOfDay(logged) / 60000;
    const int64_t hour = minutes / 60;
    const int64_t clockHour = hour % 12 == 0 ? 12 : hour % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld %s", static_cast<long long>(clockHour),
                  static_cast<long long>(minutes % 60), hour < 12 ? "am" : "pm");
    return text;
}

inline std::vector<TLoggedStart> OfLevel(const std::vector<TLoggedStart>& log, int32_t level) {
    std::vector<TLoggedStart> found;
    for (const TLoggedStart& logged : log) {
        if (logged.Start.Level == level) {
            found.push_back(logged);
        }
    }
    return found;
}
