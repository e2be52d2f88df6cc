#include "listing/TimelineTicks.h"

#include "listing/EntryDate.h"
#include "listing/TimelineScale.h"
#include "rtl/TimeFormat.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<int32_t, 5> KHourSteps = {1, 2, 3, 6, 12};
constexpr std::array<int32_t, 4> KDaySteps = {1, 2, 5, 10};
constexpr double KHoursPerDay = 24.0;

// The 00:00 of the day that holds julianDay (Julian Days begin at noon).
double MidnightOf(double julianDay) {
    return std::floor(julianDay - 0.5) + 0.5;
}

// A day's ticks: its 00:00 opens it; further hours follow it.
template <class TAdd> void DayTicks(double firstDay, double lastDay, TDate& converter, TAdd&& add) {
    for (double day = MidnightOf(firstDay); day <= lastDay; day += 1.0) {
        add(day, CalendarDateOf(day, converter));
    }
}

// Whether a day of the month carries a tick of a step of count days: counted from
// the 1st, and not so near the next 1st that the two would crowd each other.
bool IsDayTick(double day, const TCalendarDate& date, int32_t count, TDate& converter) {
    const auto dayOfMonth = static_cast<int32_t>(date.Day);
    if ((dayOfMonth - 1) % count != 0) {
        return false;
    }
    if (count == 1) {
        return true;
    }
    const double halfStepOn = day + std::ceil(count / 2.0);
    return CalendarDateOf(halfStepOn, converter).Month == date.Month;
}

} // namespace

TTickStep ChooseTickStep(double daysPerPixel, const TTickRoom& room) {
    for (const int32_t hours : KHourSteps) {
        if (hours / KHoursPerDay / daysPerPixel >= room.Hours) {
            return {TTickUnit::Hours, hours};
        }
    }
    for (const int32_t days : KDaySteps) {
        if (days / daysPerPixel >= room.Days) {
            return {TTickUnit::Days, days};
        }
    }
    return {TTickUnit::Months, TickStepMonths(daysPerPixel, room.Months)};
}

std::vector<TTimeTick> TimeTicks(double firstDay, double lastDay, const TTickStep& step,
                                 TDate& converter) {
    std::vector<TTimeTick> ticks;
    switch (step.Unit) {
    case TTickUnit::Months:
        for (const TAxisTick& tick : AxisTicks(firstDay, lastDay, step.Count, converter)) {
            ticks.push_back({tick.JulianDay, {tick.Year, tick.Month, 1.0}, 0});
        }
        break;
    case TTickUnit::Days:
        DayTicks(firstDay, lastDay, converter, [&](double day, const TCalendarDate& date) {
            if (day >= firstDay && IsDayTick(day, date, step.Count, converter)) {
                ticks.push_back({day, date, 0});
            }
        });
        break;
    case TTickUnit::Hours:
        DayTicks(firstDay, lastDay, converter, [&](double day, const TCalendarDate& date) {
            for (int32_t hour = 0; hour < 24; hour += step.Count) {
                const double moment = day + hour / KHoursPerDay;
                if (moment >= firstDay && moment <= lastDay) {
                    ticks.push_back({moment, date, hour});
                }
            }
        });
        break;
    }
    return ticks;
}

std::string TimeTickText(const TTimeTick& tick, const TTickStep& step, TDateStyle style,
                         const TFormatSettings& settings) {
    if (step.Unit == TTickUnit::Months) {
        return TickText({tick.JulianDay, tick.Date.Year, tick.Date.Month}, step.Count);
    }
    if (step.Unit == TTickUnit::Hours && tick.Hour != 0) {
        return FormatDateTime("hh:mm am/pm", tick.Hour / KHoursPerDay, settings);
    }
    return FormatDateStyle(tick.Date, style);
}

std::string FirstTimeTickText(const TTimeTick& tick, const TTickStep& step, TDateStyle style,
                              const TFormatSettings& settings) {
    const std::string text = TimeTickText(tick, step, style, settings);
    if (step.Unit == TTickUnit::Months && text != std::to_string(tick.Date.Year)) {
        return text + " " + std::to_string(tick.Date.Year);
    }
    if (step.Unit == TTickUnit::Hours && tick.Hour != 0) {
        return FormatDateStyle(tick.Date, style) + ", " + text;
    }
    return text;
}
