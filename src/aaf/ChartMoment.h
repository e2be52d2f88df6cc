#pragma once
// The moments of a stored chart, by the same arithmetic as the chart window, so
// that a chart read from a file casts as the window casts it.

#include "chart/ChartRecord.h"

// The local date and time of day as a Julian Day of the program's calendar.
double ChartLocalJulianDay(const TChartRecord& chart);

// The moment in Universal Time of a local Julian Day at an offset (seconds east).
double MomentAtOffset(double localJulianDay, double offsetSeconds);

// Sets the chart's date and time of day to a local Julian Day, rounded to the
// nearest second. False (nothing changed) when the date falls outside the years
// -4712..10000.
bool SetChartLocalTime(TChartRecord& chart, double localJulianDay);
