// The widest line the formats can produce: built of the widest pieces, and never
// narrower than a line of a real listing, whatever the widths of the characters.

#include "listing/WidestLine.h"
#include "calendar/DateTime.h"
#include "listing/Listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

double CharacterCount(const std::string& text) {
    return static_cast<double>(text.size());
}

// A proportional font of made-up advances: every character its own width.
double MadeUpAdvances(const std::string& text) {
    double width = 0.0;
    for (const unsigned char c : text) {
        width += 1.0 + static_cast<double>((c * 7919u) % 13u) / 10.0;
    }
    return width;
}

TEST(WidestLine, TakesTheWidestOfEveryPiece) {
    EXPECT_EQ(WidestLine({1, 2}, CharacterCount), "Sagittarius major and sub begin 10/10/-10000");
    EXPECT_EQ(WidestLine({3, 4}, CharacterCount),
              "     Sagittarius L4 begins 10/10/-10000, 01:00 am");
}

TEST(WidestLine, WeighsTheDigitsOfTheFont) {
    // Only 7 has a width: the year takes five of them, day and month their widest
    // (the first of equals: 17 before 27).
    const auto sevens = [](const std::string& text) {
        double width = 0.0;
        for (const char c : text) {
            width += c == '7' ? 3.0 : 1.0;
        }
        return width;
    };
    EXPECT_EQ(WidestLine({1}, sevens), "Sagittarius major and sub begin 17/7/-77777");
}

std::vector<TListingEntry> ListingsOfEveryKind() {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    for (const TYearType yearType : {TYearType::Modern, TYearType::Egyptian, TYearType::Valens}) {
        for (const double start : {-0.5, 2451545.0, 5373484.25}) {
            ListMajorPeriods(chronocrator, converter, {start, 9, yearType, 200, true, 2600},
                             entries);
            ListSubPeriods(chronocrator, converter, yearType, start + 0.3, 10, entries);
        }
    }
    return entries;
}

TEST(WidestLine, IsNoNarrowerThanAnyListedLine) {
    const std::string widestMain = WidestLine({1, 2}, MadeUpAdvances);
    const std::string widestSub = WidestLine({3, 4}, MadeUpAdvances);
    int64_t lines = 0;
    for (const TListingEntry& entry : ListingsOfEveryKind()) {
        const std::string& widest = entry.Level <= 2 ? widestMain : widestSub;
        for (const TSignNameStyle names : {TSignNameStyle::Short, TSignNameStyle::Long}) {
            for (const TDateStyle dates :
                 {TDateStyle::European, TDateStyle::American, TDateStyle::Scientific}) {
                const std::string line = LineText(entry, {dates, names});
                ASSERT_LE(MadeUpAdvances(line), MadeUpAdvances(widest)) << line;
                ++lines;
            }
        }
    }
    EXPECT_GT(lines, 100000);
}

} // namespace
