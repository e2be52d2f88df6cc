#include "rtl/FloatText.h"
#include "rtl/Errors.h"

#include "CasePrinting.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

TFormatSettings WithSeparator(char separator) {
    TFormatSettings settings;
    settings.DecimalSeparator = separator;
    return settings;
}

struct TReadCase {
    std::string Text;
    char Separator;
    long double Expected;
};

void PrintTo(const TReadCase& c, std::ostream* out) {
    *out << Shown(c.Text) << " with '" << c.Separator << "' is " << Shown(c.Expected);
}

class StrToFloatReads : public testing::TestWithParam<TReadCase> {};

TEST_P(StrToFloatReads, ToTheCorrectlyRoundedExtendedValue) {
    const TReadCase& c = GetParam();
    const long double value = StrToFloat(c.Text, WithSeparator(c.Separator));
    EXPECT_EQ(value, c.Expected) << "text '" << c.Text << "'";
    EXPECT_EQ(std::signbit(value), std::signbit(c.Expected));
}

// Expected values are long double literals: the compiler rounds them correctly,
// so 0.1 must not come back as the double 0.1.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatReads,
    testing::Values(TReadCase{"2451545", '.', 2451545.0L}, TReadCase{"2451544.5", '.', 2451544.5L},
                    TReadCase{"  2299160.5  ", '.', 2299160.5L}, TReadCase{"+1.5", '.', 1.5L},
                    TReadCase{"-0.25", '.', -0.25L}, TReadCase{"-0", '.', -0.0L},
                    TReadCase{".5", '.', 0.5L}, TReadCase{"5.", '.', 5.0L},
                    TReadCase{"0001", '.', 1.0L}, TReadCase{"0.1", '.', 0.1L},
                    TReadCase{"1e3", '.', 1000.0L}, TReadCase{"1E+3", '.', 1000.0L},
                    TReadCase{"1.5e-3", '.', 1.5e-3L}, TReadCase{"-2.25E-7", '.', -2.25e-7L},
                    TReadCase{"2460477.02425926", '.', 2460477.02425926L},
                    TReadCase{"2299160,5", ',', 2299160.5L}, TReadCase{"-1,5E20", ',', -1.5e20L},
                    TReadCase{"1e-5000", '.', 0.0L},
                    TReadCase{"1.18973149535723E4932", '.', 1.18973149535723E4932L}));

struct TRejectCase {
    std::string Text;
    char Separator;
};

void PrintTo(const TRejectCase& c, std::ostream* out) {
    *out << Shown(c.Text) << " with '" << c.Separator << "'";
}

class StrToFloatRejects : public testing::TestWithParam<TRejectCase> {};

TEST_P(StrToFloatRejects, WithTheOriginalTextInTheMessage) {
    const TRejectCase& c = GetParam();
    try {
        StrToFloat(c.Text, WithSeparator(c.Separator));
        FAIL() << "no error for '" << c.Text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + c.Text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatRejects,
    testing::Values(TRejectCase{"", '.'}, TRejectCase{"   ", '.'}, TRejectCase{"abc", '.'},
                    TRejectCase{".", '.'}, TRejectCase{"+", '.'}, TRejectCase{"-", '.'},
                    TRejectCase{"1.2.3", '.'}, TRejectCase{"1,5", '.'}, TRejectCase{"1.5", ','},
                    TRejectCase{"1e", '.'}, TRejectCase{"1e+", '.'}, TRejectCase{"e5", '.'},
                    TRejectCase{".e5", '.'}, TRejectCase{"1 2", '.'}, TRejectCase{"--1", '.'},
                    TRejectCase{"+-1", '.'}, TRejectCase{"0x10", '.'}, TRejectCase{"INF", '.'},
                    TRejectCase{"nan", '.'}, TRejectCase{"\t1", '.'}, TRejectCase{"1.5x", '.'},
                    TRejectCase{"1e5000", '.'}, TRejectCase{"-1e5000", '.'},
                    TRejectCase{"2451545\n", '.'}));

struct TWriteCase {
    long double Value;
    char Separator;
    std::string Expected;
};

void PrintTo(const TWriteCase& c, std::ostream* out) {
    *out << Shown(c.Value) << " with '" << c.Separator << "' is " << Shown(c.Expected);
}

class FloatToStrWrites : public testing::TestWithParam<TWriteCase> {};

TEST_P(FloatToStrWrites, TheGeneralFormat) {
    const TWriteCase& c = GetParam();
    EXPECT_EQ(FloatToStr(c.Value, WithSeparator(c.Separator)), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    JulianDays, FloatToStrWrites,
    testing::Values(
        TWriteCase{2451545.0L, '.', "2451545"}, TWriteCase{2299160.5L, '.', "2299160.5"},
        TWriteCase{static_cast<long double>(2460476.5) + 45296.0L / 86400, '.', "2460477.02425926"},
        TWriteCase{2299160.5L, ',', "2299160,5"}, TWriteCase{-0.5L, '.', "-0.5"},
        TWriteCase{0.0L, '.', "0"}, TWriteCase{-0.0L, '.', "0"}, TWriteCase{-1.0L, '.', "-1"}));

INSTANTIATE_TEST_SUITE_P(
    Rounding, FloatToStrWrites,
    testing::Values(TWriteCase{0.1, '.', "0.1"}, TWriteCase{1.0L / 3, '.', "0.333333333333333"},
                    TWriteCase{2.0L / 3, '.', "0.666666666666667"},
                    TWriteCase{123456789012345.6L, '.', "123456789012346"},
                    // Exact ties between two 15-digit texts go to the even digit.
                    TWriteCase{1234567890123.125L, '.', "1234567890123.12"},
                    TWriteCase{1234567890123.375L, '.', "1234567890123.38"},
                    TWriteCase{999999999999999.4L, '.', "999999999999999"},
                    TWriteCase{999999999999999.5L, '.', "1E15"}));

INSTANTIATE_TEST_SUITE_P(
    Notation, FloatToStrWrites,
    testing::Values(TWriteCase{1e14L, '.', "100000000000000"}, TWriteCase{1e15L, '.', "1E15"},
                    TWriteCase{1.5e20L, '.', "1.5E20"}, TWriteCase{-1.5e20L, ',', "-1,5E20"},
                    TWriteCase{0.00001L, '.', "0.00001"}, TWriteCase{0.0000123L, ',', "0,0000123"},
                    TWriteCase{0.00000999999999999999999L, '.', "0.00001"},
                    TWriteCase{9.99999999999999e-6L, '.', "9.99999999999999E-6"},
                    TWriteCase{1e-6L, '.', "1E-6"}, TWriteCase{-2.25e-7L, '.', "-2.25E-7"},
                    TWriteCase{1.23e-300L, '.', "1.23E-300"},
                    TWriteCase{LDBL_MAX, '.', "1.18973149535723E4932"},
                    TWriteCase{LDBL_TRUE_MIN, '.', "3.64519953188247E-4951"}));

INSTANTIATE_TEST_SUITE_P(
    Special, FloatToStrWrites,
    testing::Values(TWriteCase{std::numeric_limits<long double>::quiet_NaN(), '.', "NAN"},
                    TWriteCase{-std::numeric_limits<long double>::quiet_NaN(), '.', "NAN"},
                    TWriteCase{std::numeric_limits<long double>::infinity(), '.', "INF"},
                    TWriteCase{-std::numeric_limits<long double>::infinity(), '.', "-INF"}));

// Julian Days from before the first day up to beyond year 10000, at whole
// milliseconds: the text keeps 15 digits, so the value read back and stored as a
// double lies within half a unit of the last digit (plus half a unit of the
// double), and writing it again gives the same text.
TEST(FloatTextRoundTrip, JulianDaysAtMillisecondsReadBackWithinTheLastDigit) {
    for (double day = -1.0; day < 5400000.0; day += 997.0) {
        for (int ms = 0; ms < 86400000; ms += 4321987) {
            const double jd = static_cast<double>(static_cast<long double>(day) +
                                                  static_cast<long double>(ms) / 86400000.0L);
            const std::string text = FloatToStr(jd);
            const double back = static_cast<double>(StrToFloat(text));
            const long double magnitude = std::fabs(static_cast<long double>(jd));
            const long double digitUnit = std::pow(10.0L, std::floor(std::log10(magnitude)) - 14);
            const long double doubleUnit = std::nextafter(std::fabs(jd), 1e300) - std::fabs(jd);
            ASSERT_LE(std::fabs(static_cast<long double>(back) - jd), (digitUnit + doubleUnit) / 2)
                << text;
            ASSERT_EQ(FloatToStr(back), text) << jd;
        }
    }
}

// Values with at most 15 significant digits and a binary fraction come back exactly.
TEST(FloatTextRoundTrip, ExactJulianDaysReadBackUnchanged) {
    for (TFormatSettings settings : {WithSeparator('.'), WithSeparator(',')}) {
        for (long double eighths = -8.0L; eighths < 8.0L * 5373850; eighths += 8.0L * 317 + 3) {
            const double jd = static_cast<double>(eighths / 8);
            ASSERT_EQ(static_cast<double>(StrToFloat(FloatToStr(jd, settings), settings)), jd);
        }
    }
}

TEST(FloatTextDefaults, FollowTheProgramWideSettings) {
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    const std::string written = FloatToStr(2299160.5L);
    const long double read = StrToFloat("0,25");
    FormatSettings() = saved;
    EXPECT_EQ(written, "2299160,5");
    EXPECT_EQ(read, 0.25L);
}

} // namespace
