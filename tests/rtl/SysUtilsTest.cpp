#include "rtl/SysUtils.h"
#include "rtl/Trunc.h"

#include "CasePrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct TIntCase {
    int32_t Value;
    const char* Expected;
};

void PrintTo(const TIntCase& c, std::ostream* out) {
    *out << c.Value << " is " << Shown(std::string(c.Expected));
}

class IntToStrWrites : public testing::TestWithParam<TIntCase> {};

TEST_P(IntToStrWrites, PlainDecimal) {
    EXPECT_EQ(IntToStr(GetParam().Value), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Values, IntToStrWrites,
                         testing::Values(TIntCase{0, "0"}, TIntCase{7, "7"}, TIntCase{-1, "-1"},
                                         TIntCase{-4712, "-4712"}, TIntCase{10000, "10000"},
                                         TIntCase{INT32_MAX, "2147483647"},
                                         TIntCase{INT32_MIN, "-2147483648"}));

struct TTruncCase {
    long double Value;
    int32_t Expected;
};

void PrintTo(const TTruncCase& c, std::ostream* out) {
    *out << Shown(c.Value) << " is " << c.Expected;
}

class TruncGives : public testing::TestWithParam<TTruncCase> {};

TEST_P(TruncGives, TheValueTowardZero) {
    EXPECT_EQ(Trunc(GetParam().Value), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Values, TruncGives,
                         testing::Values(TTruncCase{0.0L, 0}, TTruncCase{-0.0L, 0},
                                         TTruncCase{0.5L, 0}, TTruncCase{1.9L, 1},
                                         TTruncCase{-1.9L, -1}, TTruncCase{2451545.5L, 2451545},
                                         TTruncCase{2147483647.0L, INT32_MAX},
                                         TTruncCase{2147483647.999L, INT32_MAX},
                                         TTruncCase{-2147483648.0L, INT32_MIN},
                                         TTruncCase{-2147483648.999L, INT32_MIN}));

// The values around whole numbers where the nearest double lies on the other side
// of the integer, and a sweep of Julian-Day-sized values: the fast paths must agree
// with the compiler's own exact conversion.
std::vector<long double> TruncationProbes() {
    std::vector<long double> probes;
    for (const long double whole : {0.0L, 1.0L, 3.0L, 1461.0L, 2451545.0L, 2147483647.0L}) {
        for (const long double sign : {1.0L, -1.0L}) {
            const long double k = sign * whole;
            probes.insert(probes.end(), {k, std::nextafter(k, 1e30L), std::nextafter(k, -1e30L),
                                         k + 0.5L, k - 0.5L});
        }
    }
    long double value = -2147483648.5L;
    for (int i = 0; i < 100000; ++i) {
        probes.push_back(value);
        value += 42949.67291L;
    }
    return probes;
}

TEST(TruncPaths, AgreeWithTheExactConversion) {
    for (const long double probe : TruncationProbes()) {
        const int64_t exact = static_cast<int64_t>(probe);
        EXPECT_EQ(TruncDetail::ByNearestDouble(probe), exact) << static_cast<double>(probe);
#if defined(__x86_64__) || defined(__i386__)
        if (TruncDetail::HasFisttp()) {
            EXPECT_EQ(TruncDetail::ByFisttp(probe), exact) << static_cast<double>(probe);
        }
#endif
    }
}

class TruncRejects : public testing::TestWithParam<long double> {};

TEST_P(TruncRejects, ValuesOutsideTheIntegerRange) {
    try {
        Trunc(GetParam());
        FAIL() << "no error for " << GetParam();
    } catch (const EInvalidOp& error) {
        EXPECT_EQ(error.Message(), "Invalid floating point operation");
    }
}

INSTANTIATE_TEST_SUITE_P(Values, TruncRejects,
                         testing::Values(2147483648.0L, -2147483649.0L, 1e300L, -1e300L,
                                         std::numeric_limits<long double>::infinity(),
                                         -std::numeric_limits<long double>::infinity(),
                                         std::numeric_limits<long double>::quiet_NaN()));

TEST(FormatSettingsTest, StartWithTheDefaults) {
    const TFormatSettings& settings = FormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, '.');
    EXPECT_EQ(settings.TimeSeparator, ':');
    EXPECT_EQ(settings.LongTimeFormat, "h:nn:ss");
    EXPECT_EQ(settings.TimeAMString, "AM");
    EXPECT_EQ(settings.TimePMString, "PM");
    EXPECT_EQ(&settings, &FormatSettings());
}

} // namespace
