// Latitudes and longitudes as an astrologer types them, read back as degrees and
// minutes, and zodiac positions as degrees and minutes of a sign.

#include "chart/Coordinates.h"

#include "rtl/Errors.h"
#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct TReadCase {
    const char* Text;
    double Degrees;
    const char* Shown;
};

void PrintTo(const TReadCase& read, std::ostream* out) {
    *out << '"' << read.Text << '"';
}

class LatitudeReading : public testing::TestWithParam<TReadCase> {};
class LongitudeReading : public testing::TestWithParam<TReadCase> {};

TEST_P(LatitudeReading, ReadsTheValueAndShowsItInDegreesAndMinutes) {
    const TReadCase& read = GetParam();
    const double value = ReadLatitude(read.Text);
    EXPECT_NEAR(value, read.Degrees, 1e-12);
    EXPECT_EQ(LatitudeText(value), read.Shown);
}

TEST_P(LongitudeReading, ReadsTheValueAndShowsItInDegreesAndMinutes) {
    const TReadCase& read = GetParam();
    const double value = ReadLongitude(read.Text);
    EXPECT_NEAR(value, read.Degrees, 1e-12);
    EXPECT_EQ(LongitudeText(value), read.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LatitudeReading,
    testing::Values(
        TReadCase{"51\u00B030'N", 51.5, "51\u00B030'N"}, TReadCase{"51 30 N", 51.5, "51\u00B030'N"},
        TReadCase{"51N30", 51.5, "51\u00B030'N"}, TReadCase{"51.5", 51.5, "51\u00B030'N"},
        TReadCase{"-33.87", -33.87, "33\u00B052'S"},
        TReadCase{"33 52 s", -(33.0 + 52.0 / 60.0), "33\u00B052'S"},
        TReadCase{"  40\u00B026'46\"N ", 40.0 + 26.0 / 60.0 + 46.0 / 3600.0, "40\u00B027'N"},
        TReadCase{"12\u00BA 5' 30'' S", -(12.0 + 5.0 / 60.0 + 30.0 / 3600.0), "12\u00B006'S"},
        TReadCase{"0", 0.0, "0\u00B000'N"}, TReadCase{"-0.001", -0.001, "0\u00B000'N"},
        TReadCase{"89 59.99 N", 89.0 + 59.99 / 60.0, "90\u00B000'N"},
        TReadCase{"90S", -90.0, "90\u00B000'S"}));

INSTANTIATE_TEST_SUITE_P(
    Forms, LongitudeReading,
    testing::Values(TReadCase{"0\u00B007'W", -7.0 / 60.0, "0\u00B007'W"},
                    TReadCase{"151 13 E", 151.0 + 13.0 / 60.0, "151\u00B013'E"},
                    TReadCase{"2E20", 2.0 + 20.0 / 60.0, "2\u00B020'E"},
                    TReadCase{"-73.9857", -73.9857, "73\u00B059'W"},
                    TReadCase{"180 W", -180.0, "180\u00B000'W"},
                    TReadCase{"122\u00B025'09.9\"w", -(122.0 + 25.0 / 60.0 + 9.9 / 3600.0),
                              "122\u00B025'W"}));

TEST(CoordinateReading, RefusesTextsThatAreNoCoordinate) {
    const struct {
        const char* Text;
        bool Latitude;
    } refused[] = {
        {"", true},           {"N", true},       {"51 30 E", true},   {"0 07 N", false},
        {"-33 S", true},      {"51.5 30", true}, {"51 60 N", true},   {"51 30 60 N", true},
        {"51 30.5 10", true}, {"51N30S", true},  {"51 N 30 N", true}, {"51 30 N x", true},
        {"5 1.2.3", true},    {"--5", true},     {".", true},         {"+12 S", true},
    };
    for (const auto& [text, latitude] : refused) {
        const std::string expected =
            "'" + std::string(text) + "' is not a valid " + (latitude ? "latitude" : "longitude");
        try {
            latitude ? ReadLatitude(text) : ReadLongitude(text);
            ADD_FAILURE() << '"' << text << "\" was read";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), expected);
        }
    }
}

TEST(CoordinateReading, RefusesValuesBeyondThePolesAndTheDateLine) {
    EXPECT_THROW(
        {
            try {
                ReadLatitude("90 01 N");
            } catch (const EConvertError& error) {
                EXPECT_EQ(error.Message(), "The latitude must lie between 90\u00B0S and 90\u00B0N");
                throw;
            }
        },
        EConvertError);
    EXPECT_THROW(ReadLatitude("-90.5"), EConvertError);
    EXPECT_THROW(
        {
            try {
                ReadLongitude("180.01E");
            } catch (const EConvertError& error) {
                EXPECT_EQ(error.Message(),
                          "The longitude must lie between 180\u00B0W and 180\u00B0E");
                throw;
            }
        },
        EConvertError);
}

TEST(CoordinateReading, TakesTheRegionalDecimalSeparatorBesideThePoint) {
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    EXPECT_DOUBLE_EQ(ReadLatitude("51,5"), 51.5);
    EXPECT_DOUBLE_EQ(ReadLatitude("51.5"), 51.5);
    EXPECT_THROW(ReadLatitude("51,5.5"), EConvertError);
    FormatSettings() = saved;
    EXPECT_THROW(ReadLatitude("51,5"), EConvertError);
}

TEST(ArcText, DegreesAndMinutesRoundedToTheMinute) {
    EXPECT_EQ(ArcText(24.7403), "24\u00B044'");
    EXPECT_EQ(ArcText(23.9999), "24\u00B000'");
    EXPECT_EQ(ArcText(-1.5), "-1\u00B030'");
    EXPECT_EQ(ArcText(-0.001), "0\u00B000'");
}

TEST(ZodiacPositionText, DegreesAndMinutesInTheSignCutNotRounded) {
    EXPECT_EQ(ZodiacPositionText(197.3667), "17\u00B022' Libra");
    EXPECT_EQ(ZodiacPositionText(0.0), "0\u00B000' Aries");
    EXPECT_EQ(ZodiacPositionText(359.9999), "29\u00B059' Pisces");
    // 29 degrees 59.9 minutes of Taurus stays Taurus, never "30°00' Taurus".
    EXPECT_EQ(ZodiacPositionText(59.0 + 59.9 / 60.0), "29\u00B059' Taurus");
    EXPECT_EQ(ZodiacPositionText(60.0), "0\u00B000' Gemini");
    EXPECT_EQ(ZodiacPositionText(-0.5), "29\u00B030' Pisces");
    EXPECT_EQ(ZodiacPositionText(std::nextafter(30.0, 0.0)), "29\u00B059' Aries");
}

} // namespace
