#include "listing/LineText.h"

#include "periods/Chronocrators.h"
#include "rtl/SysUtils.h"
#include "rtl/TimeFormat.h"
#include "rtl/Trunc.h"

namespace {

// What comes before and after the sign name on a line of each level.
struct TLineFrame {
    std::string_view Indent;
    std::string_view Verb;
    bool Timed;
};

TLineFrame FrameOfLevel(int32_t level) {
    switch (level) {
    case 1:
        return {"", " major and sub begin ", false};
    case 2:
        return {"        ", " sub begins ", false};
    case 3:
        return {"", " L3 begins ", true};
    default:
        return {"     ", " L4 begins ", true};
    }
}

std::array<std::string, KHeaderLineCount> HeaderLines(std::string_view title,
                                                      std::string_view name) {
    return {std::string(title), std::string(name), " "};
}

} // namespace

std::string FormatDateStyle(const TCalendarDate& date, TDateStyle style) {
    const std::string year = IntToStr(date.Year);
    const std::string month = IntToStr(date.Month);
    const std::string day = IntToStr(Trunc(date.Day));
    switch (style) {
    case TDateStyle::European:
        return day + "/" + month + "/" + year;
    case TDateStyle::Scientific:
        return year + "/" + month + "/" + day;
    default:
        return month + "/" + day + "/" + year;
    }
}

std::string_view FormatSignNames(int32_t sign, TSignNameStyle style) {
    const int32_t index = SignIndex(sign);
    return style == TSignNameStyle::Short ? KShortSignNames[index] : KLongSignNames[index];
}

namespace {

void AppendStart(std::string& text, bool timed, const TCalendarDate& date, TDateStyle style,
                 const TFormatSettings& settings) {
    text.append(FormatDateStyle(date, style));
    if (timed) {
        text.append(", ").append(FormatDateTime("hh:mm am/pm", date.Day, settings));
    }
}

} // namespace

std::string StartText(int32_t level, const TCalendarDate& date, TDateStyle style,
                      const TFormatSettings& settings) {
    std::string text;
    AppendStart(text, FrameOfLevel(level).Timed, date, style, settings);
    return text;
}

std::string LineText(const TListingEntry& entry, const TLineStyle& style,
                     const TFormatSettings& settings) {
    const TLineFrame frame = FrameOfLevel(entry.Level);
    std::string line;
    line.reserve(64);
    line.append(frame.Indent)
        .append(FormatSignNames(entry.Sign, style.SignNames))
        .append(frame.Verb);
    AppendStart(line, frame.Timed, entry.Date, style.Dates, settings);
    return line;
}

std::array<std::string, KHeaderLineCount> MainHeaderLines(std::string_view name) {
    return HeaderLines("Major and Sub Period Releasings For:", name);
}

std::array<std::string, KHeaderLineCount> SubHeaderLines(std::string_view name) {
    return HeaderLines("Level 3 - 4 Releasings For:", name);
}
