/*
 * Turns the record of what a listing was computed from into readable text. SourceLines is the
 * centre: it writes one labelled line per fact, taking the birth, place and zodiac from the chart
 * when there is one, and SourceTitle joins those same lines. The functions keep no state and only
 * read the source, so they can be called in any order.
 */
#include "exports/ListingSource.h"

#include "chart/Coordinates.h"
#include "chart/Lots.h"
#include "listing/LineText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::string_view KDefaultName = "Time Lords";
// Picked by the numeric value of the chart's TZodiac, so the names must stay in the enum's order;
// KYearTypeNames depends on TYearType in the same way.
constexpr std::array<std::string_view, 3> KZodiacNames = {"Tropical", "Sidereal Fagan/Bradley",
                                                          "Sidereal Lahiri"};
constexpr std::array<std::string_view, 3> KYearTypeNames = {"Modern", "Egyptian", "Valens"};

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Text of nothing but spaces and tabs has no first character to cut from, so it ends here as
    // empty.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string SignName(int32_t sign) {
    return std::string(FormatSignNames(sign, TSignNameStyle::Long));
}

std::string BirthText(const TSourceChart& chart) {
    // Rounded to whole seconds once, before the split into parts, so that they agree: 0.75 gives
    // 64800, then 18:00:00.
    const auto seconds = static_cast<int64_t>(std::llround(chart.TimeOfDay * 24 * 60 * 60));
    char text[96];
    // The sign is written apart because %04d would count it in the width: year -44 becomes -0044,
    // not -044.
    const char* sign = chart.Year < 0 ? "-" : "";
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d %02lld:%02lld:%02lld", sign,
                  std::abs(chart.Year), chart.Month, chart.Day,
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return std::string(text) + ", " + chart.Zone + " (" + UtOffsetText(chart.UtOffsetDays) + ")";
}

std::string StartText(const TListingSource& source) {
    // Decided by comparing signs alone: a source with a chart still reads as chosen by hand once
    // its start sign differs from the Lot's.
    if (source.Chart && source.Chart->LotSign == source.StartSign) {
        return "Lot of " + std::string(KLotNames[static_cast<std::size_t>(source.Chart->Lot)]) +
               " in " + SignName(source.StartSign);
    }
    return SignName(source.StartSign) + ", start sign chosen by hand";
}

} // namespace

std::string PersonName(const TListingSource& source) {
    const std::string name = Trimmed(source.Name);
    return name == KDefaultName ? std::string() : name;
}

std::string UtOffsetText(double offsetDays) {
    // Rounding comes before the sign is chosen, so a tiny negative offset reads UT+00:00. An
    // offset of -3.5 hours gives -210 minutes, and llabs keeps both parts positive: UT-03:30.
    const auto minutes = static_cast<long long>(std::llround(offsetDays * 24 * 60));
    char text[32];
    std::snprintf(text, sizeof text, "UT%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                  std::llabs(minutes) / 60, std::llabs(minutes) % 60);
    return text;
}

std::vector<std::string> SourceLines(const TListingSource& source) {
    std::vector<std::string> lines;
    lines.push_back("Chart: " + Trimmed(source.Name));
    // Without a chart these three lines are left out, and four remain instead of seven.
    if (source.Chart) {
        const TSourceChart& chart = *source.Chart;
        lines.push_back("Born: " + BirthText(chart));
        lines.push_back("Place: " + (chart.Place.empty() ? std::string("-") : chart.Place) + ", " +
                        LatitudeText(chart.Latitude) + " " + LongitudeText(chart.Longitude));
        lines.push_back("Zodiac: " +
                        std::string(KZodiacNames[static_cast<std::size_t>(chart.Zodiac)]));
    }
    lines.push_back("Start: " + StartText(source));
    lines.push_back("Year type: " +
                    std::string(KYearTypeNames[static_cast<std::size_t>(source.YearType)]));
    lines.push_back(std::string("Loose bond in major: ") +
                    (source.LooseBondAlways ? "Always" : "Never"));
    return lines;
}

std::string SourceTitle(const TListingSource& source) {
    std::string title;
    for (const std::string& line : SourceLines(source)) {
        title += (title.empty() ? "" : "; ") + line;
    }
    return title;
}
