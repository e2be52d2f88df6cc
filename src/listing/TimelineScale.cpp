#include "listing/TimelineScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The mean Gregorian month, 365.2425 / 12 days: ticks are spaced by it only to choose
// a step; they are placed on true month starts.
constexpr double KMeanMonthDays = 30.436875;
constexpr std::array<int32_t, 4> KMonthSteps = {1, 2, 3, 6};
constexpr std::array<int32_t, 3> KYearMantissas = {1, 2, 5};
constexpr int32_t KMaxStepYears = 100000;
constexpr std::array<const char*, 12> KMonthTexts = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Months counted from January of the year 0 (negative before it).
int64_t MonthNumber(int32_t year, int32_t month) {
    return static_cast<int64_t>(year) * 12 + (month - 1);
}

// The first multiple of step at or above value, for negative values too.
int64_t CeilToMultiple(int64_t value, int64_t step) {
    const int64_t below = value - ((value % step) + step) % step;
    return below == value ? value : below + step;
}

// The year of a month number: floor division, so month -1 is December of the year -1.
int32_t FloorYear(int64_t month) {
    return static_cast<int32_t>((month - (((month % 12) + 12) % 12)) / 12);
}

} // namespace

double WidestDaysPerPixel(double start, double end, double width) {
    return std::max(end - start, 1.0) / std::max(width, 1.0);
}

double NarrowestDaysPerPixel(double start, double end, double width) {
    return std::min(KNarrowestSpanDays, std::max(end - start, 1.0)) / std::max(width, 1.0);
}

TTimelineScale FitScale(double start, double end, double width) {
    return {start, WidestDaysPerPixel(start, end, width)};
}

TTimelineScale ZoomScale(const TTimelineScale& scale, double factor, double anchorX, double start,
                         double end, double width) {
    const double anchorDay = scale.JulianDayAt(anchorX);
    const double daysPerPixel =
        std::clamp(scale.DaysPerPixel / factor, NarrowestDaysPerPixel(start, end, width),
                   WidestDaysPerPixel(start, end, width));
    return ClampScale({anchorDay - anchorX * daysPerPixel, daysPerPixel}, start, end, width);
}

TTimelineScale ResizedScale(const TTimelineScale& scale, double oldWidth, double newWidth,
                            double start, double end) {
    if (oldWidth <= 0) {
        return FitScale(start, end, newWidth);
    }
    const double daysPerPixel = std::clamp(scale.DaysPerPixel * oldWidth / std::max(newWidth, 1.0),
                                           NarrowestDaysPerPixel(start, end, newWidth),
                                           WidestDaysPerPixel(start, end, newWidth));
    return ClampScale({scale.FirstDay, daysPerPixel}, start, end, newWidth);
}

TTimelineScale ClampScale(const TTimelineScale& scale, double start, double end, double width) {
    const double shown = scale.DaysPerPixel * width;
    TTimelineScale clamped = scale;
    if (shown >= end - start) {
        clamped.FirstDay = start - (shown - (end - start)) / 2;
    } else {
        clamped.FirstDay = std::clamp(scale.FirstDay, start, end - shown);
    }
    return clamped;
}

int32_t TickStepMonths(double daysPerPixel, double minSpacing) {
    const auto fits = [&](int64_t months) {
        return static_cast<double>(months) * KMeanMonthDays / daysPerPixel >= minSpacing;
    };
    for (const int32_t months : KMonthSteps) {
        if (fits(months)) {
            return months;
        }
    }
    for (int32_t decade = 1; decade <= KMaxStepYears; decade *= 10) {
        for (const int32_t mantissa : KYearMantissas) {
            if (fits(int64_t{12} * mantissa * decade)) {
                return 12 * mantissa * decade;
            }
        }
    }
    return 12 * KMaxStepYears;
}

std::vector<TAxisTick> AxisTicks(double firstDay, double lastDay, int32_t stepMonths,
                                 TDate& converter) {
    converter.JulianToDate(firstDay);
    std::vector<TAxisTick> ticks;
    // The month of firstDay: its first may lie before firstDay, so start there.
    int64_t month =
        CeilToMultiple(MonthNumber(converter.GetYear(), converter.GetMonth()), stepMonths);
    for (;; month += stepMonths) {
        const auto wholeYear = FloorYear(month);
        const auto monthOfYear = static_cast<int32_t>(month - int64_t{12} * wholeYear + 1);
        converter.DateToJulian(wholeYear, monthOfYear, 1.0);
        const double day = converter.GetJulianDay();
        if (day > lastDay) {
            return ticks;
        }
        if (day >= firstDay) {
            ticks.push_back({day, wholeYear, monthOfYear});
        }
    }
}

std::string TickText(const TAxisTick& tick, int32_t stepMonths) {
    if (tick.Month == 1 || stepMonths >= 12) {
        return std::to_string(tick.Year);
    }
    return KMonthTexts[static_cast<std::size_t>(tick.Month - 1)];
}

TBarLabel ChooseBarLabel(double barWidth, double longWidth, double shortWidth, double margin) {
    if (longWidth + 2 * margin <= barWidth) {
        return TBarLabel::Long;
    }
    if (shortWidth + 2 * margin <= barWidth) {
        return TBarLabel::Short;
    }
    return TBarLabel::None;
}
