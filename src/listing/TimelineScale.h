#pragma once
// The geometry of the timeline, as plain arithmetic: Julian Day <-> x, the zoom and
// pan limits, the axis ticks with their year texts, and the sign label a bar has room for.
//
// x is a pixel column of the drawing (0 at its left edge, any real value); the scale
// maps it linearly to Julian Days, which run on through the 1582 reform, so a bar's
// width is its period's true length. The axis is in this program's calendar: its ticks
// fall on the first of a month as TDate::DateToJulian dates it (Julian before
// 1582-10-05, Gregorian after), and years are astronomical (0, -1, ... -4712).

#include "calendar/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

struct TTimelineScale {
    double FirstDay = 0.0;     // the Julian Day at x = 0
    double DaysPerPixel = 1.0; // > 0

    double XOf(double julianDay) const { return (julianDay - FirstDay) / DaysPerPixel; }
    double JulianDayAt(double x) const { return FirstDay + x * DaysPerPixel; }
    bool operator==(const TTimelineScale&) const = default;
};

// The days across the window at the narrowest zoom: the shortest level 4 period (a
// sign of 8 years: 40 hours) then fills much of it, with room for its name.
constexpr double KNarrowestSpanDays = 4.0;

// The zoom limits of a listing from start to end shown width pixels wide: the widest
// zoom shows all of it, the narrowest KNarrowestSpanDays (or all of a shorter listing).
double WidestDaysPerPixel(double start, double end, double width);
double NarrowestDaysPerPixel(double start, double end, double width);

// Returns: the scale that shows all of [start, end] across width pixels.
TTimelineScale FitScale(double start, double end, double width);
// Returns: scale zoomed in by factor (below 1 zooms out) with the day at anchorX kept
// in place, its days per pixel held within the listing's limits and then kept over the
// listing (ClampScale).
TTimelineScale ZoomScale(const TTimelineScale& scale, double factor, double anchorX, double start,
                         double end, double width);
// Returns: scale for a window that was oldWidth and is newWidth pixels wide: the same
// days shown, within the zoom limits of the new width, kept over the listing. A window
// that had no width yet shows the whole listing.
TTimelineScale ResizedScale(const TTimelineScale& scale, double oldWidth, double newWidth,
                            double start, double end);
// Returns: scale moved so that the window lies within [start, end], or, where the
// window is wider than the listing, so that the listing sits in its middle.
TTimelineScale ClampScale(const TTimelineScale& scale, double start, double end, double width);

// Returns: the steps of the axis, in months: 1, 2, 3, 6 months, then 1, 2, 5, 10, 20,
// 50 ... years; the smallest whose ticks lie at least minSpacing pixels apart on an
// average month.
int32_t TickStepMonths(double daysPerPixel, double minSpacing);

struct TAxisTick {
    double JulianDay; // the first of the month at 00:00
    int32_t Year;
    int32_t Month; // 1..12
};

// Returns: the ticks in [firstDay, lastDay] of every stepMonths-th month counted from
// January of the year 0, in order. converter dates the ticks (its state changes).
// Throws EInvalidOp where firstDay or lastDay cannot be dated.
std::vector<TAxisTick> AxisTicks(double firstDay, double lastDay, int32_t stepMonths,
                                 TDate& converter);
// Returns: the year ("1582", "-4712") of a January tick, or of any tick of a step of a
// year or more; "Mar" and the like for other months.
std::string TickText(const TAxisTick& tick, int32_t stepMonths);

enum class TBarLabel { Long, Short, None };

// The room a bar's label keeps from the bar's ends, in pixels.
constexpr double KBarLabelMargin = 3.0;

// Returns: the longest sign name that fits a bar of barWidth pixels with margin
// pixels either side, given the widths of the long and short names.
TBarLabel ChooseBarLabel(double barWidth, double longWidth, double shortWidth, double margin);
