// Reading AAF files: the definition's own example records, a table of tricky
// records, every kind of bad record with its line and reason, and a Julian Day
// that disagrees with the date and time.

#include "aaf/AafReader.h"
#include "aaf/ChartMoment.h"
#include "chart/Coordinates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Second = 1.0 / 86400.0;

double Ms(int h, int m, int s) {
    return static_cast<double>(static_cast<long double>(((h * 60 + m) * 60 + s) * 1000) /
                               86400000.0L);
}

TEST(AafDefinitionExamples, FerberTakesTheZoneOffsetAndAJulianDayFromDateAndTime) {
    const TAafReading read = ReadAaf("#A93:Ferber,Tobias,m,27.9.1970,11:04,Kandel/Pfalz,D\n"
                                     "#B93:*,49n05,8e11,1he,0\n"
                                     "#ZNAM:CET\n");
    ASSERT_EQ(read.Charts.size(), 1u);
    EXPECT_TRUE(read.BadRecords.empty());
    const TChartRecord& chart = read.Charts[0];
    EXPECT_EQ(chart.Name, "Ferber, Tobias");
    EXPECT_EQ(chart.Place, "Kandel/Pfalz, D");
    EXPECT_EQ((std::vector<int>{chart.Year, chart.Month, chart.Day}),
              (std::vector<int>{1970, 9, 27}));
    EXPECT_EQ(chart.TimeOfDay, Ms(11, 4, 0));
    EXPECT_EQ(chart.Zone, "UTC+01:00");
    EXPECT_DOUBLE_EQ(chart.Latitude, 49.0 + 5.0 / 60.0);
    EXPECT_DOUBLE_EQ(chart.Longitude, 8.0 + 11.0 / 60.0);
    EXPECT_EQ(chart.Zodiac, "Tropical");
    EXPECT_EQ(chart.Lot, "Fortune");
    // 1970-09-27 10:04 UT.
    EXPECT_NEAR(chart.JulianDayUT, 2440856.5 + 10.0 / 24.0 + 4.0 / 1440.0, 1e-9);
}

TEST(AafDefinitionExamples, CezanneInLocalMeanTimeWithNotesAndSkippedChunks) {
    const TAafReading read = ReadAaf("#:========= examples ============\n"
                                     "#A93:Cezanne,Paul,m,19.1.1839,1:00,Aix-En-Provence,F\r\n"
                                     "#B93:2392758.526528,43n31,5e27,0e21:48,m\r\n"
                                     "#ZNAM:LMT\r\n"
                                     "#COM:Painter, of Provence.\r\n"
                                     "   Pioneer of modern painting.\r\n"
                                     "#SRC:1*,Registry\r\n"
                                     "#VIA:an archive\r\n"
                                     "#ATTRB:B=Painter\r\n"
                                     "#LPOS:SO28CP19:16,MO12PI56:26,\r\n"
                                     "JU18LI22:42\r\n");
    ASSERT_EQ(read.Charts.size(), 1u);
    EXPECT_TRUE(read.Notices.empty()) << read.Notices[0].Text();
    const TChartRecord& chart = read.Charts[0];
    EXPECT_EQ(chart.Zone, "Local mean time");
    EXPECT_EQ(chart.TimeOfDay, Ms(1, 0, 0));
    EXPECT_EQ(chart.Notes, "Painter, of Provence.\nPioneer of modern painting.");
    EXPECT_EQ(chart.Source, "1*,Registry");
    EXPECT_NEAR(chart.JulianDayUT, 2392758.526528, 1.0 * Second);
    EXPECT_EQ(read.ChartLines, std::vector<int32_t>{2});
}

TEST(AafDefinitionExamples, TheSecondExampleLacksItsTypeAndIsABadRecord) {
    // Six fields and a dotted time: the date would stand where the type belongs.
    const TAafReading read = ReadAaf("#:2. record....\n"
                                     "#A93:Garms,Martin,11.10.1958,1.10,Brilon-Wald, D\n"
                                     "#B93: *,51n21,9e35,1,0\n"
                                     "#ZNAM:MEZ\n");
    EXPECT_TRUE(read.Charts.empty());
    ASSERT_EQ(read.BadRecords.size(), 1u);
    EXPECT_EQ(read.BadRecords[0].Text(), "line 2: the #A93 chunk has 6 fields, not 7");
}

TEST(AafDefinitionExamples, SummerTimeAddsAnHourAndTheJulianDayGivesTheUnknownDate) {
    const TAafReading read = ReadAaf("#A93:Event,*,e,*,*,Munich,D\n"
                                     "#B93:2445445.131907,48n24,11e45,1he00,1\n");
    ASSERT_EQ(read.Charts.size(), 1u) << read.BadRecords[0].Text();
    const TChartRecord& chart = read.Charts[0];
    EXPECT_EQ(chart.Name, "Event");
    EXPECT_EQ(chart.Zone, "UTC+02:00");
    // 1983-04-20 15:09:56.76 UT is 17:09:57 at UTC+2, to the second.
    EXPECT_EQ((std::vector<int>{chart.Year, chart.Month, chart.Day}),
              (std::vector<int>{1983, 4, 20}));
    EXPECT_EQ(chart.TimeOfDay, Ms(17, 9, 57));
    EXPECT_NEAR(chart.JulianDayUT, 2445445.131907, 0.5 * Second);
}

struct TGoodCase {
    const char* Name;
    const char* File;
    const char* ChartName;
    int Year, Month, Day;
    double TimeOfDay;
    const char* Zone;
    const char* Latitude;
    const char* Longitude;
    const char* Place;
};

void PrintTo(const TGoodCase& c, std::ostream* out) {
    *out << c.Name;
}

class AafGoodRecords : public testing::TestWithParam<TGoodCase> {};

TEST_P(AafGoodRecords, ReadAsTheChartTheyDescribe) {
    const TGoodCase& c = GetParam();
    const TAafReading read = ReadAaf(c.File);
    ASSERT_EQ(read.Charts.size(), 1u) << (read.BadRecords.empty() ? "" : read.BadRecords[0].Text());
    const TChartRecord& chart = read.Charts[0];
    EXPECT_EQ(chart.Name, c.ChartName);
    EXPECT_EQ((std::vector<int>{chart.Year, chart.Month, chart.Day}),
              (std::vector<int>{c.Year, c.Month, c.Day}));
    EXPECT_EQ(chart.TimeOfDay, c.TimeOfDay);
    EXPECT_EQ(chart.Zone, c.Zone);
    EXPECT_EQ(chart.LatitudeText, c.Latitude);
    EXPECT_EQ(chart.LongitudeText, c.Longitude);
    EXPECT_EQ(chart.Latitude, ReadLatitude(c.Latitude));
    EXPECT_EQ(chart.Longitude, ReadLongitude(c.Longitude));
    EXPECT_EQ(chart.Place, c.Place);
    // The moment is the window's: the local time at the zone's offset.
    const double offset = chart.Zone == "Local mean time" ? chart.Longitude * 240.0
                          : chart.Zone == "Universal Time"
                              ? 0.0
                              : (ChartLocalJulianDay(chart) - chart.JulianDayUT) * 86400.0;
    EXPECT_EQ(chart.JulianDayUT, MomentAtOffset(ChartLocalJulianDay(chart), offset));
    EXPECT_TRUE(read.BadRecords.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AafGoodRecords,
    testing::Values(TGoodCase{"SecondsSouthAndEast",
                              "#A93:Sydney,*,e,26.1.1988,10:30:15,Sydney,AUS\n"
                              "#B93:*,33s52:30,151e12:40,10he,1\n",
                              "Sydney", 1988, 1, 26, Ms(10, 30, 15), "UTC+11:00",
                              "33\u00B052'30\"S", "151\u00B012'40\"E", "Sydney, AUS"},
                    TGoodCase{"WesternZoneWithMinutes",
                              "#A93:Doe,Jane,f,5.3.1961,4:05,St. John's,CDN\n"
                              "#B93:*,47n34,52w43,3hw30,0\n",
                              "Doe, Jane", 1961, 3, 5, Ms(4, 5, 0), "UTC-03:30", "47\u00B034'N",
                              "52\u00B043'W", "St. John's, CDN"},
                    TGoodCase{"LocalMeanTimeLetterWithoutZone",
                              "#A93:Old,One,m,2.2.1800,6:00,Bath,GB\n"
                              "#B93:*,51n23,2w22,*,L\n",
                              "Old, One", 1800, 2, 2, Ms(6, 0, 0), "Local mean time",
                              "51\u00B023'N", "2\u00B022'W", "Bath, GB"},
                    TGoodCase{"JulianCalendarLetterAfterTheReform",
                              "#A93:J,*,e,1.1.1600j,12:00,Rome,I\n"
                              "#B93:*,41n54,12e29,0he,0\n",
                              "J", 1600, 1, 11, Ms(12, 0, 0), "Universal Time", "41\u00B054'N",
                              "12\u00B029'E", "Rome, I"},
                    TGoodCase{"GregorianLetterBeforeTheReform",
                              "#A93:G,*,e,1.1.1500g,0:00,Rome,I\n"
                              "#B93:*,41n54,12e29,0he,0\n",
                              "G", 1499, 12, 23, Ms(0, 0, 0), "Universal Time", "41\u00B054'N",
                              "12\u00B029'E", "Rome, I"},
                    TGoodCase{"NegativeYear",
                              "#A93:Caesar,Gaius Julius,m,12.7.-99j,12:00,Rome,I\n"
                              "#B93:*,41n54,12e29,0he,0\n",
                              "Caesar, Gaius Julius", -99, 7, 12, Ms(12, 0, 0), "Universal Time",
                              "41\u00B054'N", "12\u00B029'E", "Rome, I"},
                    TGoodCase{"EightBitNameAndContinuedChunk",
                              "#A93:M\xFCller,J\xFCrgen,m,1.2.1990,\n   10:30,K\xF6ln,D\n"
                              "#B93:*,50N56,6E57,1HE00,0\n",
                              "M\u00FCller, J\u00FCrgen", 1990, 2, 1, Ms(10, 30, 0), "UTC+01:00",
                              "50\u00B056'N", "6\u00B057'E", "K\u00F6ln, D"},
                    TGoodCase{"ZoneFromTheJulianDay",
                              "#A93:Z,*,e,1.1.2000,13:00,Paris,F\n"
                              "#B93:2451545.0,48n52,2e20,*,*\n",
                              "Z", 2000, 1, 1, Ms(13, 0, 0), "UTC+01:00", "48\u00B052'N",
                              "2\u00B020'E", "Paris, F"},
                    TGoodCase{"SubHoroscopeChunksStayOut",
                              "#A93:Main,*,e,1.1.2000,12:00,London,GB\n"
                              "#B93:*,51n30,0w07,0he,0\n"
                              "#SUB:transit\n"
                              "#B93:*,10n00,10e00,5he,0\n",
                              "Main", 2000, 1, 1, Ms(12, 0, 0), "Universal Time", "51\u00B030'N",
                              "0\u00B007'W", "London, GB"}));

// One record written as files of every kind are: its line ends and encodings.
struct TFileForm {
    const char* Name;
    std::string Bytes;
};

void PrintTo(const TFileForm& form, std::ostream* out) {
    *out << form.Name;
}

const char16_t* const Record =
    u"#: Charts\n"
    u"#A93:M\u00FCller,J\u00FCrgen \U0001F31E,m,1.2.1990,10:30,K\u00F6ln,D\n"
    u"#B93:*,50N56,6E57,1HE00,0\n"
    u"#COM:first line\n"
    u"second line\n";

// The record with its line ends replaced by lineEnd, as UTF-8 (after prefix), or
// UTF-16 with its byte order mark.
std::string Written(const std::u16string& lineEnd, int utf16 = 0, const std::string& prefix = "") {
    std::u16string text;
    for (const char16_t* at = Record; *at != 0; ++at) {
        text += *at == u'\n' ? lineEnd : std::u16string(1, *at);
    }
    std::string bytes = prefix;
    if (utf16 != 0) {
        const bool big = utf16 > 0;
        bytes += big ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : text) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += big ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        const int length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        static const unsigned char Lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
        bytes +=
            static_cast<char>(length == 1 ? code : Lead[length] | (code >> (6 * (length - 1))));
        for (int n = length - 2; n >= 0; --n) {
            bytes += static_cast<char>(0x80 | ((code >> (6 * n)) & 0x3F));
        }
    }
    return bytes;
}

class AafFileForms : public testing::TestWithParam<TFileForm> {};

TEST_P(AafFileForms, AllReadAsTheSameRecordOnItsLine) {
    const TAafReading read = ReadAaf(GetParam().Bytes);
    ASSERT_EQ(read.Charts.size(), 1u) << (read.BadRecords.empty() ? "" : read.BadRecords[0].Text());
    EXPECT_TRUE(read.BadRecords.empty());
    EXPECT_EQ(read.Charts[0].Name, "M\u00FCller, J\u00FCrgen \U0001F31E");
    EXPECT_EQ(read.Charts[0].Place, "K\u00F6ln, D");
    EXPECT_EQ(read.Charts[0].Notes, "first line\nsecond line");
    EXPECT_EQ(read.Charts[0].TimeOfDay, Ms(10, 30, 0));
    EXPECT_EQ(read.ChartLines, std::vector<int32_t>{2});
}

INSTANTIATE_TEST_SUITE_P(
    Table, AafFileForms,
    testing::Values(TFileForm{"Lf", Written(u"\n")}, TFileForm{"CrLf", Written(u"\r\n")},
                    TFileForm{"OldMacCr", Written(u"\r")},
                    TFileForm{"Utf8WithItsMark", Written(u"\r\n", 0, "\xEF\xBB\xBF")},
                    TFileForm{"Utf16LittleEndian", Written(u"\r\n", -1)},
                    TFileForm{"Utf16BigEndian", Written(u"\n", 1)},
                    TFileForm{"Utf16WithOldMacCr", Written(u"\r", -1)}));

struct TSexCase {
    const char* Name;
    const char* Field;
    TChartSex Sex;
    // Whether the reader notes that it does not know the type.
    bool Noted;
};

void PrintTo(const TSexCase& c, std::ostream* out) {
    *out << c.Name;
}

class AafSexFields : public testing::TestWithParam<TSexCase> {};

// The type is read into the chart; one the format does not know leaves the sex
// unknown with a notice, and the record is good all the same.
TEST_P(AafSexFields, GiveTheChartsSex) {
    const TSexCase& c = GetParam();
    const TAafReading read = ReadAaf("#: a comment\n#A93:Doe,Jane," + std::string(c.Field) +
                                     ",5.3.1961,4:05,Rome,I\n#B93:*,41n54,12e29,1he,0\n");
    ASSERT_EQ(read.Charts.size(), 1u) << (read.BadRecords.empty() ? "" : read.BadRecords[0].Text());
    EXPECT_EQ(read.Charts[0].Sex, c.Sex);
    EXPECT_EQ(read.Charts[0].Name, "Doe, Jane");
    if (c.Noted) {
        ASSERT_EQ(read.Notices.size(), 1u);
        EXPECT_EQ(read.Notices[0].Text(), "line 2: the type " + std::string(c.Field) +
                                              " is none of m, f, w, e, l, o; the chart's sex is "
                                              "unknown");
    } else {
        EXPECT_TRUE(read.Notices.empty()) << read.Notices[0].Text();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AafSexFields,
                         testing::Values(TSexCase{"Male", "m", TChartSex::Male, false},
                                         TSexCase{"Female", "f", TChartSex::Female, false},
                                         TSexCase{"FemaleAsW", "w", TChartSex::Female, false},
                                         TSexCase{"Event", "e", TChartSex::Event, false},
                                         TSexCase{"Country", "l", TChartSex::Country, false},
                                         TSexCase{"Organisation", "o", TChartSex::Organisation,
                                                  false},
                                         TSexCase{"CapitalLetter", " F ", TChartSex::Female, false},
                                         TSexCase{"Unknown", "*", TChartSex::Unknown, false},
                                         TSexCase{"Empty", "", TChartSex::Unknown, false},
                                         TSexCase{"AnotherLetter", "x", TChartSex::Unknown, true},
                                         TSexCase{"AWord", "male", TChartSex::Unknown, true}));

// A bad record says nothing of its type: its reason is the one message.
TEST(AafSexFields, ABadRecordHasNoNoticeOfItsType) {
    const TAafReading read =
        ReadAaf("#A93:Doe,Jane,x,5.3.1961,*,Rome,I\n#B93:*,41n54,12e29,1he,0\n");
    EXPECT_TRUE(read.Charts.empty());
    ASSERT_EQ(read.BadRecords.size(), 1u);
    EXPECT_TRUE(read.Notices.empty()) << read.Notices[0].Text();
}

// A record with an unknown time and no Julian Day, and one whose only #B93 belongs
// to its sub horoscope, are bad and say so.
TEST(AafBadRecordsAmongGood, UnknownTimeAndSubHoroscopePlaceAreReported) {
    const TAafReading read = ReadAaf("#A93:Caesar,Gaius Julius,m,12.7.-99j,*,Rome,I\n"
                                     "#B93:*,41n54,12e29,0he,0\n"
                                     "#A93:Main,*,e,1.1.2000,12:00,London,GB\n"
                                     "#SUB:transit\n"
                                     "#B93:*,10n00,10e00,5he,0\n");
    ASSERT_EQ(read.BadRecords.size(), 2u);
    EXPECT_EQ(read.BadRecords[0].Text(), "line 1: the time is not given");
    EXPECT_EQ(read.BadRecords[1].Text(),
              "line 3: the record has no #B93 chunk, so its place is not known");
}

} // namespace
