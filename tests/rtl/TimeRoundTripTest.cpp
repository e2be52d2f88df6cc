#include "rtl/TimeFormat.h"
#include "rtl/TimeText.h"

#include "CasePrinting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TRoundTripCase {
    const char* Name;
    char Separator;
    std::string LongTimeFormat;
    std::string AM, PM;
};

void PrintTo(const TRoundTripCase& c, std::ostream* out) {
    *out << c.Name << ": '" << c.Separator << "', " << Shown(c.LongTimeFormat) << ", "
         << Shown(c.AM) << "/" << Shown(c.PM);
}

class TimeTextRoundTrip : public testing::TestWithParam<TRoundTripCase> {};

// Every second of the day, on a day like today's, written by TimeToStr must read
// back through StrToTime to that same second.
TEST_P(TimeTextRoundTrip, EverySecondOfTheDayReadsBack) {
    const TRoundTripCase& c = GetParam();
    TFormatSettings settings;
    settings.TimeSeparator = c.Separator;
    settings.LongTimeFormat = c.LongTimeFormat;
    settings.TimeAMString = c.AM;
    settings.TimePMString = c.PM;
    for (int second = 0; second < 86400; ++second) {
        const long double ms = second * 1000.0L;
        const double value = static_cast<double>(45458.0L + ms / 86400000.0L);
        const std::string text = TimeToStr(value, settings);
        ASSERT_EQ(StrToTime(text, settings), static_cast<double>(ms / 86400000.0L))
            << "second " << second << " written as '" << text << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TimeTextRoundTrip,
    testing::Values(TRoundTripCase{"Default", ':', "h:nn:ss", "AM", "PM"},
                    TRoundTripCase{"TwoDigitHour", ':', "hh:nn:ss", "AM", "PM"},
                    TRoundTripCase{"DotSeparator", '.', "h:nn:ss", "AM", "PM"},
                    TRoundTripCase{"SettingsDesignator", ':', "h:nn:ss AMPM", "AM", "PM"},
                    TRoundTripCase{"LowerDesignator", ':', "hh:nn:ss am/pm", "AM", "PM"},
                    TRoundTripCase{"DesignatorFirst", ':', "AMPM h:nn:ss", "午前", "午後"},
                    TRoundTripCase{"DottedDesignator", '.', "h:nn:ss ampm", "a.m.", "p.m."},
                    TRoundTripCase{"UpperDesignatorNoBlank", '.', "hh:nn:ssAM/PM", "vorm.",
                                   "nachm."}),
    [](const testing::TestParamInfo<TRoundTripCase>& param) { return param.param.Name; });

} // namespace
