#include "rtl/TimeText.h"
#include "rtl/Errors.h"

#include "TimeSettings.h"

#include "CasePrinting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TFormatSettings KJapanese = TimeSettings(':', "午前", "午後");
const TFormatSettings KNoDesignators = TimeSettings(':', "", "");

struct TTimeCase {
    std::string Text;
    const TFormatSettings* Settings;
    int Hour, Minute, Second;
};

void PrintTo(const TTimeCase& c, std::ostream* out) {
    *out << Shown(c.Text) << " is " << c.Hour << ":" << c.Minute << ":" << c.Second << " ("
         << Shown(*c.Settings) << ")";
}

class StrToTimeReads : public testing::TestWithParam<TTimeCase> {};

TEST_P(StrToTimeReads, TheFractionOfTheDay) {
    const TTimeCase& c = GetParam();
    const long double ms = ((c.Hour * 60 + c.Minute) * 60 + c.Second) * 1000.0L;
    EXPECT_EQ(StrToTime(c.Text, *c.Settings), static_cast<double>(ms / 86400000.0L))
        << "text '" << c.Text << "'";
}

INSTANTIATE_TEST_SUITE_P(TwentyFourHours, StrToTimeReads,
                         testing::Values(TTimeCase{"12", &KColon, 12, 0, 0},
                                         TTimeCase{"0", &KColon, 0, 0, 0},
                                         TTimeCase{"12:34", &KColon, 12, 34, 0},
                                         TTimeCase{"12:34:56", &KColon, 12, 34, 56},
                                         TTimeCase{"23:59:59", &KColon, 23, 59, 59},
                                         TTimeCase{"0:00:00", &KColon, 0, 0, 0},
                                         TTimeCase{"01:07:29", &KColon, 1, 7, 29},
                                         TTimeCase{"007:5:9", &KColon, 7, 5, 9},
                                         TTimeCase{"000000000000000000012:00", &KColon, 12, 0, 0},
                                         TTimeCase{"  1 : 2 : 3  ", &KColon, 1, 2, 3},
                                         TTimeCase{"13.45.10", &KDot, 13, 45, 10}));

INSTANTIATE_TEST_SUITE_P(
    Designators, StrToTimeReads,
    testing::Values(
        TTimeCase{"12 AM", &KColon, 0, 0, 0}, TTimeCase{"12:00 am", &KColon, 0, 0, 0},
        TTimeCase{"12:30 PM", &KColon, 12, 30, 0}, TTimeCase{"1 pm", &KColon, 13, 0, 0},
        TTimeCase{"11:59:59pM", &KColon, 23, 59, 59}, TTimeCase{"am 1:00", &KColon, 1, 0, 0},
        TTimeCase{"PM 1:00", &KColon, 13, 0, 0}, TTimeCase{"PM1", &KColon, 13, 0, 0},
        TTimeCase{"3:00 nachm.", &KGerman, 15, 0, 0}, TTimeCase{"3:00 NACHM.", &KGerman, 15, 0, 0},
        TTimeCase{"vorm. 12:15", &KGerman, 0, 15, 0}, TTimeCase{"3:00 PM", &KGerman, 15, 0, 0},
        TTimeCase{"午後3:00:01", &KJapanese, 15, 0, 1}, TTimeCase{"9:00 午前", &KJapanese, 9, 0, 0},
        TTimeCase{"9 pm", &KNoDesignators, 21, 0, 0}));

struct TRejectCase {
    std::string Text;
    const TFormatSettings* Settings;
};

void PrintTo(const TRejectCase& c, std::ostream* out) {
    *out << Shown(c.Text) << " (" << Shown(*c.Settings) << ")";
}

class StrToTimeRejects : public testing::TestWithParam<TRejectCase> {};

TEST_P(StrToTimeRejects, WithTheOriginalTextInTheMessage) {
    const TRejectCase& c = GetParam();
    try {
        StrToTime(c.Text, *c.Settings);
        FAIL() << "no error for '" << c.Text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + c.Text + "' is not a valid time");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, StrToTimeRejects,
    testing::Values(TRejectCase{"", &KColon}, TRejectCase{"   ", &KColon},
                    TRejectCase{"abc", &KColon}, TRejectCase{"12:", &KColon},
                    TRejectCase{"12::00", &KColon}, TRejectCase{":30", &KColon},
                    TRejectCase{"12:30:", &KColon}, TRejectCase{"12:30:15:10", &KColon},
                    TRejectCase{"12:30:15.5", &KColon}, TRejectCase{"12.30", &KColon},
                    TRejectCase{"12:30", &KDot}, TRejectCase{"1 2", &KColon},
                    TRejectCase{"-1", &KColon}, TRejectCase{"+1", &KColon},
                    TRejectCase{"12h", &KColon}, TRejectCase{"12:0a", &KColon},
                    TRejectCase{"\t12", &KColon}, TRejectCase{"12:00 XM", &KColon},
                    TRejectCase{"AM", &KColon}, TRejectCase{"AM 12 PM", &KColon},
                    TRejectCase{"12 AM PM", &KColon}, TRejectCase{"A 12", &KColon},
                    TRejectCase{"3:00 nachm", &KGerman}, TRejectCase{"12:00 nachm.", &KColon}));

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, StrToTimeRejects,
    testing::Values(TRejectCase{"24", &KColon}, TRejectCase{"25:00", &KColon},
                    TRejectCase{"24:00:00", &KColon}, TRejectCase{"12:60", &KColon},
                    TRejectCase{"12:00:60", &KColon}, TRejectCase{"0 AM", &KColon},
                    TRejectCase{"0:30 pm", &KColon}, TRejectCase{"13 PM", &KColon},
                    TRejectCase{"13:00 am", &KColon}, TRejectCase{"99999999999999999999", &KColon},
                    TRejectCase{"1:99999999999999999999", &KColon},
                    TRejectCase{"00000000000000000024", &KColon}));

TEST(StrToTimeDefaults, FollowTheProgramWideSettings) {
    const TFormatSettings saved = FormatSettings();
    FormatSettings().TimeSeparator = '.';
    const double read = StrToTime("6.00");
    EXPECT_THROW(StrToTime("6:00"), EConvertError);
    FormatSettings() = saved;
    EXPECT_EQ(read, 0.25);
}

} // namespace
