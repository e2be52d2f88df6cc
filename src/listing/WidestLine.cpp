#include "listing/WidestLine.h"

#include "periods/Chronocrators.h"
#include "rtl/SysUtils.h"

namespace {

// Years a listing can reach: the window's -4712 .. 10000 and 200 majors beyond.
constexpr int32_t KYearDigits = 5;
constexpr double KMillisecondsPerDay = 86400000.0;

// The value of first .. last whose text is widest.
template <class TText>
int32_t Widest(int32_t first, int32_t last, const TTextWidth& width, TText text) {
    int32_t widest = first;
    for (int32_t value = first + 1; value <= last; ++value) {
        if (width(text(value)) > width(text(widest))) {
            widest = value;
        }
    }
    return widest;
}

std::string TwoDigits(int32_t value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

// A negative year of the most digits, each the widest digit (the first not 0).
int32_t WidestYear(const TTextWidth& width) {
    const auto digitText = [](int32_t digit) { return IntToStr(digit); };
    int32_t year = Widest(1, 9, width, digitText);
    const int32_t digit = Widest(0, 9, width, digitText);
    for (int32_t i = 1; i < KYearDigits; ++i) {
        year = year * 10 + digit;
    }
    return -year;
}

// The day of the month with the fraction of the widest time of day, half a minute
// in so that the milliseconds cannot round across a minute.
double WidestDay(const TTextWidth& width) {
    const int32_t day = Widest(1, 31, width, [](int32_t d) { return IntToStr(d); });
    const int32_t hour = Widest(1, 12, width, TwoDigits);
    const int32_t minute = Widest(0, 59, width, TwoDigits);
    const bool pm = width("pm") > width("am");
    const int32_t hourOfDay = hour % 12 + (pm ? 12 : 0);
    const double milliseconds = ((hourOfDay * 60.0 + minute) * 60.0 + 30.0) * 1000.0;
    return day + milliseconds / KMillisecondsPerDay;
}

TCalendarDate WidestDate(const TTextWidth& width) {
    const int32_t month = Widest(1, 12, width, [](int32_t m) { return IntToStr(m); });
    return {WidestYear(width), month, WidestDay(width)};
}

int32_t WidestSign(TSignNameStyle names, const TTextWidth& width) {
    return Widest(0, KSignCount - 1, width,
                  [names](int32_t sign) { return std::string(FormatSignNames(sign, names)); });
}

} // namespace

std::string WidestLine(const std::vector<int32_t>& levels, const TTextWidth& width,
                       const TFormatSettings& settings) {
    TListingEntry entry{0, 0, 0.0, WidestDate(width), false};
    std::string widest;
    for (const int32_t level : levels) {
        entry.Level = level;
        for (const TSignNameStyle names : {TSignNameStyle::Short, TSignNameStyle::Long}) {
            entry.Sign = WidestSign(names, width);
            for (const TDateStyle dates :
                 {TDateStyle::European, TDateStyle::American, TDateStyle::Scientific}) {
                const std::string line = LineText(entry, {dates, names}, settings);
                if (widest.empty() || width(line) > width(widest)) {
                    widest = line;
                }
            }
        }
    }
    return widest;
}
