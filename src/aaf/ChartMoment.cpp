/*
 * Turns a chart's local date and time of day into a Julian Day and back, and shifts a local Julian
 * Day to Universal Time.
 */
#include "aaf/ChartMoment.h"

#include "calendar/DateTime.h"
#include "periods/Releasing.h"

#include <cmath>
#include <cstdint>

double ChartLocalJulianDay(const TChartRecord& chart) {
    TDate date;
    date.DateToJulian(chart.Year, chart.Month, chart.Day);
    return static_cast<double>(MomentJulianDay(date.GetJulianDay(), chart.TimeOfDay));
}

double MomentAtOffset(double localJulianDay, double offsetSeconds) {
    return localJulianDay - offsetSeconds / 86400.0;
}

bool SetChartLocalTime(TChartRecord& chart, double localJulianDay) {
    // Days begin at midnight here, half a Julian Day after the Julian Day's noon.
    const long double shifted = static_cast<long double>(localJulianDay) + 0.5L;
    long double midnight = std::floor(shifted);
    // Local Julian Day 2451545.25 gives midnight 2451545 and 64800 seconds, so a TimeOfDay of
    // 0.75.
    int64_t seconds = std::llround((shifted - midnight) * 86400.0L);
    // From 23:59:59.5 on the rounding reaches 86400, which is 0:00 of the next day.
    if (seconds == 86400) {
        midnight += 1.0L;
        seconds = 0;
    }
    TDate date;
    date.JulianToDate(static_cast<double>(midnight - 0.5L));
    // Tested before the first assignment, so a refused date leaves the chart as it was.
    if (date.GetYear() < -4712 || date.GetYear() > 10000) {
        return false;
    }
    chart.Year = date.GetYear();
    chart.Month = date.GetMonth();
    chart.Day = date.GetDayNumber();
    chart.TimeOfDay = static_cast<double>(static_cast<long double>(seconds * 1000) / 86400000.0L);
    return true;
}
