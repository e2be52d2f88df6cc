// The line texts as pure calls: the worked listings line by line, every date style
// and sign-name style, the time separator, the header lines, and the loosing of the
// bond as the entries record it.

#include "listing/LineText.h"
#include "calendar/DateTime.h"
#include "listing/Listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double KNoon2000 = 2451545.0;
constexpr TLineStyle KAmericanShort{TDateStyle::American, TSignNameStyle::Short};
constexpr TLineStyle KAmericanLong{TDateStyle::American, TSignNameStyle::Long};

std::vector<TListingEntry> MainListing(int32_t sign, TYearType yearType, int32_t majors,
                                       double start = KNoon2000) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    ListMajorPeriods(chronocrator, converter, {start, sign, yearType, majors, true, 2600}, entries);
    return entries;
}

std::vector<TListingEntry> SubListing(TYearType yearType, double start, int32_t sign) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    ListSubPeriods(chronocrator, converter, yearType, start, sign, entries);
    return entries;
}

std::vector<std::string> Texts(const std::vector<TListingEntry>& entries, const TLineStyle& style) {
    std::vector<std::string> texts;
    for (const TListingEntry& entry : entries) {
        texts.push_back(LineText(entry, style));
    }
    return texts;
}

TEST(MainListingLines, CancerValensTwoMajorsReadAsTheWorkedExample) {
    const std::vector<std::string> expected = {
        "Cn major and sub begin 1/1/2000",  "        Le sub begins 1/20/2002",
        "        Vi sub begins 8/13/2003",  "        Li sub begins 4/4/2005",
        "        Sc sub begins 11/30/2005", "        Sa sub begins 2/23/2007",
        "        Cp sub begins 2/18/2008",  "        Aq sub begins 5/8/2010",
        "        Pi sub begins 10/24/2012", "        Ar sub begins 10/19/2013",
        "        Ta sub begins 1/12/2015",  "        Ge sub begins 9/9/2015",
        "        Cp sub begins 5/1/2017",   "        Aq sub begins 7/20/2019",
        "        Pi sub begins 1/5/2022",   "        Ar sub begins 12/31/2022",
        "        Ta sub begins 3/25/2024",  "Le major and sub begin 8/22/2024",
        "        Vi sub begins 3/15/2026",  "        Li sub begins 11/5/2027",
        "        Sc sub begins 7/2/2028",   "        Sa sub begins 9/25/2029",
        "        Cp sub begins 9/20/2030",  "        Aq sub begins 12/8/2032",
        "        Pi sub begins 5/27/2035",  "        Ar sub begins 5/21/2036",
        "        Ta sub begins 8/14/2037",  "        Ge sub begins 4/11/2038",
        "        Cn sub begins 12/2/2039",  "        Aq sub begins 12/21/2041"};
    const std::vector<TListingEntry> entries = MainListing(3, TYearType::Valens, 2);
    EXPECT_EQ(Texts(entries, KAmericanShort), expected);
    // The sub periods after each major's loosing of the bond, and only they.
    for (std::size_t n = 0; n < entries.size(); ++n) {
        EXPECT_EQ(entries[n].AfterLoosing, n == 12 || n == 29) << n;
    }
}

TEST(MainListingLines, ModernSubLineCutsTheDayNumber) {
    const std::vector<TListingEntry> entries = MainListing(0, TYearType::Modern, 1);
    EXPECT_EQ(LineText(entries[2], {TDateStyle::European, TSignNameStyle::Long}),
              "        Gemini sub begins 1/12/2001");
}

TEST(MainListingLines, TheThirteenthMajorFollowsALoosingOfTheBond) {
    const std::vector<TListingEntry> entries = MainListing(0, TYearType::Egyptian, 13);
    std::vector<int32_t> loosedMajors;
    for (const TListingEntry& entry : entries) {
        if (entry.Level == 1 && entry.AfterLoosing) {
            loosedMajors.push_back(entry.Sign);
        }
    }
    EXPECT_EQ(loosedMajors, std::vector<int32_t>{18});
}

TEST(SubListingLines, ValensTaurusReadsAsTheWorkedExample) {
    const std::vector<std::string> texts =
        Texts(SubListing(TYearType::Valens, 2451994.5, 1), KAmericanLong);
    ASSERT_EQ(texts.size(), 77u);
    const std::vector<std::pair<std::size_t, std::string>> level3 = {
        {0, "Taurus L3 begins 3/26/2001, 12:00 am"}, {7, "Gemini L3 begins 4/15/2001, 12:00 am"},
        {22, "Cancer L3 begins 6/4/2001, 12:00 am"}, {40, "Leo L3 begins 8/5/2001, 12:00 pm"},
        {54, "Virgo L3 begins 9/22/2001, 12:00 am"}, {70, "Libra L3 begins 11/11/2001, 12:00 am"}};
    for (const auto& [n, text] : level3) {
        EXPECT_EQ(texts[n], text);
    }
    const std::vector<std::string> gemini = {
        "Gemini L4 begins 4/15/2001, 12:00 am",      "Cancer L4 begins 4/19/2001, 04:00 am",
        "Leo L4 begins 4/24/2001, 09:00 am",         "Virgo L4 begins 4/28/2001, 08:00 am",
        "Libra L4 begins 5/2/2001, 12:00 pm",        "Scorpio L4 begins 5/4/2001, 04:00 am",
        "Sagittarius L4 begins 5/7/2001, 07:00 am",  "Capricorn L4 begins 5/9/2001, 07:00 pm",
        "Aquarius L4 begins 5/15/2001, 10:00 am",    "Pisces L4 begins 5/21/2001, 04:00 pm",
        "Aries L4 begins 5/24/2001, 04:00 am",       "Taurus L4 begins 5/27/2001, 07:00 am",
        "Sagittarius L4 begins 5/28/2001, 11:00 pm", "Capricorn L4 begins 5/31/2001, 11:00 am"};
    for (std::size_t k = 0; k < gemini.size(); ++k) {
        EXPECT_EQ(texts[8 + k], "     " + gemini[k]);
    }
    const std::vector<std::string> libra = {
        "Libra L4 begins 11/11/2001, 12:00 am",       "Scorpio L4 begins 11/12/2001, 04:00 pm",
        "Sagittarius L4 begins 11/15/2001, 07:00 pm", "Capricorn L4 begins 11/18/2001, 07:00 am",
        "Aquarius L4 begins 11/23/2001, 10:00 pm",    "Pisces L4 begins 11/30/2001, 04:00 am"};
    for (std::size_t k = 0; k < libra.size(); ++k) {
        EXPECT_EQ(texts[71 + k], "     " + libra[k]);
    }
}

TEST(SubListingLines, GeminiLevel4AfterTheTwelfthFollowsALoosing) {
    const std::vector<TListingEntry> entries = SubListing(TYearType::Valens, 2451994.5, 1);
    EXPECT_TRUE(entries[8 + 12].AfterLoosing);
    EXPECT_EQ(entries[8 + 12].Sign, 1 + 1 + 12 + 6);
    EXPECT_FALSE(entries[8 + 11].AfterLoosing);
    EXPECT_FALSE(entries[8 + 13].AfterLoosing);
}

TEST(SubListingLines, ModernTimesCutTheMinutes) {
    const std::vector<TListingEntry> entries = SubListing(TYearType::Modern, 2451544.5, 0);
    EXPECT_EQ(LineText(entries[2], KAmericanLong), "     Taurus L4 begins 1/4/2000, 04:05 am");
    std::vector<std::string> level3;
    for (const TListingEntry& entry : entries) {
        if (entry.Level == 3) {
            level3.push_back(LineText(entry, KAmericanLong));
        }
    }
    ASSERT_GE(level3.size(), 2u);
    EXPECT_EQ(level3[1], "Taurus L3 begins 2/8/2000, 01:07 am");
}

// One entry of each level in every date style and sign-name style.
struct TStyledLine {
    TListingEntry Entry;
    TLineStyle Style;
    const char* Text;
};

std::ostream& operator<<(std::ostream& out, const TStyledLine& line) {
    return out << line.Text;
}

constexpr TListingEntry KMajor{1, 3, 2451545.0, {2000, 1, 1.5}, false};
constexpr TListingEntry KSub{2, 21, 2457875.0, {2017, 5, 1.5}, true};
constexpr TListingEntry KLevel3{3, 4, 2452127.0, {2001, 8, 5.5}, false};
constexpr TListingEntry KLevel4{4, 20, 2452058.458, {-4712, 12, 31.958333333333332}, true};
constexpr TLineStyle KStyles[6] = {{TDateStyle::European, TSignNameStyle::Short},
                                   {TDateStyle::American, TSignNameStyle::Short},
                                   {TDateStyle::Scientific, TSignNameStyle::Short},
                                   {TDateStyle::European, TSignNameStyle::Long},
                                   {TDateStyle::American, TSignNameStyle::Long},
                                   {TDateStyle::Scientific, TSignNameStyle::Long}};

class StyledLine : public testing::TestWithParam<TStyledLine> {};

TEST_P(StyledLine, ReadsInItsStyle) {
    EXPECT_EQ(LineText(GetParam().Entry, GetParam().Style), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStyle, StyledLine,
    testing::Values(
        TStyledLine{KMajor, KStyles[0], "Cn major and sub begin 1/1/2000"},
        TStyledLine{KMajor, KStyles[1], "Cn major and sub begin 1/1/2000"},
        TStyledLine{KMajor, KStyles[2], "Cn major and sub begin 2000/1/1"},
        TStyledLine{KMajor, KStyles[3], "Cancer major and sub begin 1/1/2000"},
        TStyledLine{KMajor, KStyles[4], "Cancer major and sub begin 1/1/2000"},
        TStyledLine{KMajor, KStyles[5], "Cancer major and sub begin 2000/1/1"},
        TStyledLine{KSub, KStyles[0], "        Cp sub begins 1/5/2017"},
        TStyledLine{KSub, KStyles[1], "        Cp sub begins 5/1/2017"},
        TStyledLine{KSub, KStyles[2], "        Cp sub begins 2017/5/1"},
        TStyledLine{KSub, KStyles[3], "        Capricorn sub begins 1/5/2017"},
        TStyledLine{KSub, KStyles[4], "        Capricorn sub begins 5/1/2017"},
        TStyledLine{KSub, KStyles[5], "        Capricorn sub begins 2017/5/1"},
        TStyledLine{KLevel3, KStyles[0], "Le L3 begins 5/8/2001, 12:00 pm"},
        TStyledLine{KLevel3, KStyles[1], "Le L3 begins 8/5/2001, 12:00 pm"},
        TStyledLine{KLevel3, KStyles[2], "Le L3 begins 2001/8/5, 12:00 pm"},
        TStyledLine{KLevel3, KStyles[3], "Leo L3 begins 5/8/2001, 12:00 pm"},
        TStyledLine{KLevel3, KStyles[4], "Leo L3 begins 8/5/2001, 12:00 pm"},
        TStyledLine{KLevel3, KStyles[5], "Leo L3 begins 2001/8/5, 12:00 pm"},
        TStyledLine{KLevel4, KStyles[0], "     Sa L4 begins 31/12/-4712, 11:00 pm"},
        TStyledLine{KLevel4, KStyles[1], "     Sa L4 begins 12/31/-4712, 11:00 pm"},
        TStyledLine{KLevel4, KStyles[2], "     Sa L4 begins -4712/12/31, 11:00 pm"},
        TStyledLine{KLevel4, KStyles[3], "     Sagittarius L4 begins 31/12/-4712, 11:00 pm"},
        TStyledLine{KLevel4, KStyles[4], "     Sagittarius L4 begins 12/31/-4712, 11:00 pm"},
        TStyledLine{KLevel4, KStyles[5], "     Sagittarius L4 begins -4712/12/31, 11:00 pm"}));

TEST(LineTime, FollowsTheTimeSeparatorOfTheSettings) {
    TFormatSettings settings;
    settings.TimeSeparator = '.';
    EXPECT_EQ(LineText(KLevel3, KAmericanLong, settings), "Leo L3 begins 8/5/2001, 12.00 pm");
}

TEST(HeaderLines, AreTheTitleTheNameAndASpace) {
    using TLines = std::array<std::string, KHeaderLineCount>;
    EXPECT_EQ(MainHeaderLines("Time Lords"),
              (TLines{"Major and Sub Period Releasings For:", "Time Lords", " "}));
    EXPECT_EQ(SubHeaderLines(""), (TLines{"Level 3 - 4 Releasings For:", "", " "}));
    EXPECT_EQ(SubHeaderLines("Zoë"), (TLines{"Level 3 - 4 Releasings For:", "Zoë", " "}));
}

} // namespace
