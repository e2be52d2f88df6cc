#include "rtl/TimeFormat.h"
#include "rtl/Clock.h"
#include "rtl/Errors.h"

#include "CasePrinting.h"
#include "TimeSettings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A value of day 15 (1900-01-14) at the given time.
double At(int hour, int minute, int second, int ms = 0) {
    return EncodeDateTime(1900, 1, 14, hour, minute, second, ms);
}

struct TFormatCase {
    std::string Format;
    double Value;
    const TFormatSettings* Settings;
    std::string Expected;
};

void PrintTo(const TFormatCase& c, std::ostream* out) {
    *out << Shown(c.Format) << " of " << Shown(c.Value) << " is " << Shown(c.Expected) << " ("
         << Shown(*c.Settings) << ")";
}

class FormatDateTimeWrites : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatDateTimeWrites, TheTokensOfTheFormat) {
    const TFormatCase& c = GetParam();
    EXPECT_EQ(FormatDateTime(c.Format, c.Value, *c.Settings), c.Expected)
        << "format '" << c.Format << "', value " << c.Value;
}

// The time text of the level 3 and 4 listing.
INSTANTIATE_TEST_SUITE_P(
    ListingTime, FormatDateTimeWrites,
    testing::Values(TFormatCase{"hh:mm am/pm", 15.0, &KColon, "12:00 am"},
                    TFormatCase{"hh:mm am/pm", 15.5, &KColon, "12:00 pm"},
                    TFormatCase{"hh:mm am/pm", At(23, 0, 0), &KColon, "11:00 pm"},
                    TFormatCase{"hh:mm am/pm", At(1, 7, 29, 900), &KColon, "01:07 am"},
                    TFormatCase{"hh:mm am/pm", At(11, 59, 59, 999), &KColon, "11:59 am"},
                    TFormatCase{"hh:mm am/pm", At(12, 0, 0, 1), &KColon, "12:00 pm"},
                    TFormatCase{"hh:mm am/pm", At(13, 5, 0), &KDot, "01.05 pm"}));

INSTANTIATE_TEST_SUITE_P(
    Fields, FormatDateTimeWrites,
    testing::Values(TFormatCase{"h:n:s", At(1, 2, 3), &KColon, "1:2:3"},
                    TFormatCase{"hh:nn:ss", At(1, 2, 3), &KColon, "01:02:03"},
                    TFormatCase{"HH:NN:SS", At(21, 42, 53), &KColon, "21:42:53"},
                    TFormatCase{"hhh:nnn", At(1, 2, 3), &KColon, "01:02"},
                    TFormatCase{"h:mm:ss", At(1, 2, 3), &KColon, "1:02:03"},
                    TFormatCase{"h-m", At(1, 2, 3), &KColon, "1-2"},
                    TFormatCase{"m/mm", EncodeDateTime(2000, 3, 15, 1, 2, 3, 0), &KColon, "3/03"},
                    TFormatCase{"s.z", At(0, 0, 5, 7), &KColon, "5.7"},
                    TFormatCase{"ss.zzz", At(0, 0, 5, 7), &KColon, "05.007"},
                    TFormatCase{"s.zz", At(0, 0, 5, 7), &KColon, "5.7"},
                    TFormatCase{"h:nn:ss", At(1, 2, 3), &KDot, "1.02.03"}));

INSTANTIATE_TEST_SUITE_P(Designators, FormatDateTimeWrites,
                         testing::Values(TFormatCase{"h am/pm", At(0, 0, 0), &KColon, "12 am"},
                                         TFormatCase{"h AM/PM", At(13, 0, 0), &KColon, "1 PM"},
                                         TFormatCase{"h Am/Pm", At(12, 0, 0), &KColon, "12 Pm"},
                                         TFormatCase{"h a/p", At(11, 0, 0), &KColon, "11 a"},
                                         TFormatCase{"h A/P", At(23, 0, 0), &KColon, "11 P"},
                                         TFormatCase{"h ampm", At(9, 0, 0), &KGerman, "9 vorm."},
                                         TFormatCase{"hh AMPM", At(21, 0, 0), &KGerman,
                                                     "09 nachm."},
                                         TFormatCase{"am/pm h", At(14, 0, 0), &KColon, "pm 2"},
                                         TFormatCase{"h", At(14, 0, 0), &KColon, "14"}));

INSTANTIATE_TEST_SUITE_P(Literals, FormatDateTimeWrites,
                         testing::Values(TFormatCase{"h 'h:nn' nn", At(1, 2, 3), &KColon,
                                                     "1 h:nn 02"},
                                         TFormatCase{"\"at\" h", At(1, 2, 3), &KColon, "at 1"},
                                         TFormatCase{"h 'am/pm", At(13, 2, 3), &KColon, "13 am/pm"},
                                         TFormatCase{"h\"'\"n", At(1, 2, 3), &KColon, "1'2"},
                                         TFormatCase{"h/n;#x", At(1, 2, 3), &KColon, "1/2;#x"},
                                         TFormatCase{"a", At(1, 2, 3), &KColon, "a"},
                                         TFormatCase{"", 0.5, &KColon, ""}));

// Only the fraction counts, in whole milliseconds rounded to nearest.
INSTANTIATE_TEST_SUITE_P(
    Fraction, FormatDateTimeWrites,
    testing::Values(TFormatCase{"h:nn:ss", -1.25, &KColon, "6:00:00"},
                    TFormatCase{"h:nn:ss", EncodeDateTime(1800, 1, 1, 18, 30, 0, 0), &KColon,
                                "18:30:00"},
                    TFormatCase{"h:nn:ss.zzz", 2451545.0 + 0.75, &KColon, "18:00:00.000"},
                    TFormatCase{"h:nn:ss", 0.6 / 86400000, &KColon, "0:00:00"},
                    TFormatCase{"z", 0.6 / 86400000, &KColon, "1"},
                    TFormatCase{"h:nn:ss", 59999.4 / 86400000, &KColon, "0:00:59"},
                    TFormatCase{"h:nn:ss", 59999.6 / 86400000, &KColon, "0:01:00"},
                    TFormatCase{"h:nn:ss.zzz", 1.0 - 0.4 / 86400000, &KColon, "0:00:00.000"},
                    // 3/2048 of a day is 126562.5 ms: the tie goes to the even millisecond.
                    TFormatCase{"n:ss.zzz", 3.0 / 2048, &KColon, "2:06.562"},
                    TFormatCase{"n:ss.zzz", 1.0 / 2048, &KColon, "0:42.188"}));

TEST(FormatDateTimeErrors, NonFiniteValuesAreInvalid) {
    for (double value :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(FormatDateTime("h", value, KColon), EInvalidOp);
    }
}

TEST(FormatDateTimeErrors, MonthOfAValueBeyondTheDayRangeIsInvalid) {
    EXPECT_EQ(FormatDateTime("h:nn", 1e300, KColon), "0:00");
    EXPECT_THROW(FormatDateTime("mm", 1e300, KColon), EInvalidOp);
}

TEST(TimeToStrTest, WritesTheLongTimeFormat) {
    TFormatSettings settings = KGerman;
    settings.LongTimeFormat = "hh:nn:ss ampm";
    EXPECT_EQ(TimeToStr(At(15, 4, 5), settings), "03:04:05 nachm.");

    const TFormatSettings saved = FormatSettings();
    FormatSettings().TimeSeparator = '.';
    const std::string text = TimeToStr(At(15, 4, 5));
    FormatSettings() = saved;
    EXPECT_EQ(text, "15.04.05");
}

} // namespace
