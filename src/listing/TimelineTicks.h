#pragma once
// The time axis of the timeline at every zoom: ticks from years and months (see
// AxisTicks in TimelineScale.h) down to days and hours, and their texts.
//
// Days and hours are those of this program's calendar: a day tick falls on a day's
// 00:00 as the calendar dates it (Julian before the 1582 reform, Gregorian after), so
// 1582-10-04 is followed by 1582-10-15; day ticks count the days of each month from
// its 1st. Texts of days are written in the listing's date style, times as the level
// 3 and 4 lines write them ("06:00 am").

#include "calendar/DateTime.h"
#include "listing/LineText.h"
#include "listing/ListingEntry.h"
#include "rtl/FormatSettings.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TTickUnit { Hours, Days, Months };

struct TTickStep {
    TTickUnit Unit;
    int32_t Count; // hours, days or months from one tick to the next
    bool operator==(const TTickStep&) const = default;
};

// The pixels a tick's text needs by the unit of the step: a year or a month name; a
// date; a time, or the date of a day's first tick.
struct TTickRoom {
    double Months;
    double Days;
    double Hours;
};

// Returns: the smallest step of 1, 2, 3, 6 or 12 hours, 1, 2, 5 or 10 days, or of
// TickStepMonths' months, whose ticks lie at least the room of its unit apart.
TTickStep ChooseTickStep(double daysPerPixel, const TTickRoom& room);

struct TTimeTick {
    double JulianDay;
    TCalendarDate Date; // the tick's day at 00:00 (a month tick: its 1st)
    int32_t Hour;       // 0..23; 0 for day and month ticks
};

// Returns: the ticks of step in [firstDay, lastDay], in order. Month steps count from
// January of the year 0 (AxisTicks); day steps from the 1st of each month, leaving
// out a month's last tick where it would lie less than half a step before the next
// month's 1st; hour steps from each day's 00:00. converter dates them (its state
// changes). Throws EInvalidOp where a day cannot be dated.
std::vector<TTimeTick> TimeTicks(double firstDay, double lastDay, const TTickStep& step,
                                 TDate& converter);

// Returns: a month tick's text as TickText writes it; a day tick's date in style; an
// hour tick's time, or its date at 00:00.
std::string TimeTickText(const TTimeTick& tick, const TTickStep& step, TDateStyle style,
                         const TFormatSettings& settings = FormatSettings());

// Returns: the text of the axis's first tick, which carries its year: a month name
// with its year ("Mar 2024"), a time with its date ("3/14/2024, 06:00 am"); other
// ticks' texts hold their year already and stay as TimeTickText writes them.
std::string FirstTimeTickText(const TTimeTick& tick, const TTickStep& step, TDateStyle style,
                              const TFormatSettings& settings = FormatSettings());
