// Every kind of bad record: skipped whole with its line and reason, while the good
// records around it are read.

#include "aaf/AafReader.h"

#include <gtest/gtest.h>

namespace {

struct TBadCase {
    const char* Name;
    const char* A93;
    const char* B93;
    const char* Reason;
};

void PrintTo(const TBadCase& c, std::ostream* out) {
    *out << c.Name;
}

class AafBadRecords : public testing::TestWithParam<TBadCase> {};

constexpr const char* Good = "#A93:Good,One,m,1.1.2000,12:00,London,GB\n"
                             "#B93:*,51n30,0w07,0he,0\n";

TEST_P(AafBadRecords, AreSkippedWithTheirLineAndReason) {
    const TBadCase& c = GetParam();
    std::string file = std::string("#: a file\n") + Good + "\n" + c.A93 + "\n";
    if (c.B93[0] != '\0') {
        file += std::string(c.B93) + "\n";
    }
    file += "#COM:notes of the bad record\n";
    file += Good;
    const TAafReading read = ReadAaf(file);
    ASSERT_EQ(read.BadRecords.size(), 1u);
    EXPECT_EQ(read.BadRecords[0].Text(), std::string("line 5: ") + c.Reason);
    ASSERT_EQ(read.Charts.size(), 2u);
    EXPECT_EQ(read.ChartLines[0], 2);
    EXPECT_EQ(read.Charts[1].Notes, "");
}

const char* const A = "#A93:Bad,One,m,1.1.2000,12:00,London,GB";
const char* const B = "#B93:*,51n30,0w07,0he,0";

INSTANTIATE_TEST_SUITE_P(
    EveryKind, AafBadRecords,
    testing::Values(
        TBadCase{"LatitudeOutOfRange", A, "#B93:*,95n00,0w07,0he,0",
                 "latitude 95n00 is outside -90..90"},
        TBadCase{"LongitudeOutOfRange", A, "#B93:*,51n30,180w01,0he,0",
                 "longitude 180w01 is outside -180..180"},
        TBadCase{"DegreesBeyondAnIntOfSeconds", A, "#B93:*,625843n31,0w07,0he,0",
                 "latitude 625843n31 is outside -90..90"},
        TBadCase{"LatitudeLetter", A, "#B93:*,53x25,0w07,0he,0",
                 "latitude 53x25 is not like 53n25"},
        TBadCase{"LongitudeAsLatitude", A, "#B93:*,51n30,2n55,0he,0",
                 "longitude 2n55 is not like 2w55"},
        TBadCase{"MinutesAbove59", A, "#B93:*,51n60,0w07,0he,0",
                 "latitude 51n60 has minutes or seconds above 59"},
        TBadCase{"SecondsAbove59", A, "#B93:*,51n30,0w07:60,0he,0",
                 "longitude 0w07:60 has minutes or seconds above 59"},
        TBadCase{"LatitudeUnknown", A, "#B93:*,*,0w07,0he,0", "the latitude is not given"},
        TBadCase{"NoB93", A, "", "the record has no #B93 chunk, so its place is not known"},
        TBadCase{"SixA93Fields", "#A93:Bad,One,1.1.2000,12:00,London,GB", B,
                 "the #A93 chunk has 6 fields, not 7"},
        TBadCase{"FourB93Fields", A, "#B93:*,51n30,0w07,0he", "the #B93 chunk has 4 fields, not 5"},
        TBadCase{"DateNotDmy", "#A93:Bad,One,m,2000-01-01,12:00,London,GB", B,
                 "date 2000-01-01 is not d.m.y"},
        TBadCase{"DateLetter", "#A93:Bad,One,m,1.1.2000x,12:00,London,GB", B,
                 "date 1.1.2000x is not d.m.y"},
        TBadCase{"February30", "#A93:Bad,One,m,30.2.2000,12:00,London,GB", B,
                 "date 30.2.2000 is not a date of the calendar"},
        TBadCase{"GregorianLeapRule", "#A93:Bad,One,m,29.2.1700g,12:00,London,GB", B,
                 "date 29.2.1700g is not a date of the calendar"},
        TBadCase{"DayTheReformLeftOut", "#A93:Bad,One,m,10.10.1582,12:00,London,GB", B,
                 "date 10.10.1582 is not a date of the calendar"},
        TBadCase{"YearBeyondTheProgram", "#A93:Bad,One,m,1.1.10001,12:00,London,GB", B,
                 "date 1.1.10001 is outside the years -4712..10000"},
        TBadCase{"DottedTime", "#A93:Bad,One,m,1.1.2000,1.10,London,GB", B,
                 "time 1.10 is not h:mm or h:mm:ss"},
        TBadCase{"HourOutOfRange", "#A93:Bad,One,m,1.1.2000,24:00,London,GB", B,
                 "time 24:00 is outside 0:00..23:59:59"},
        TBadCase{"TimeUnknownWithoutJulianDay", "#A93:Bad,One,m,1.1.2000,*,London,GB", B,
                 "the time is not given"},
        TBadCase{"DateUnknownWithoutJulianDay", "#A93:Bad,One,m,*,12:00,London,GB", B,
                 "the date is not given"},
        TBadCase{"ZoneWithoutHemisphere", A, "#B93:*,51n30,0w07,1,0",
                 "zone offset 1 is not like 1he, 5hw30 or 0e21:48"},
        TBadCase{"ZoneOutOfRange", A, "#B93:*,51n30,0w07,24he,0",
                 "zone offset 24he is outside 0..23:59:59 hours"},
        TBadCase{"NoZoneNoJulianDay", A, "#B93:*,51n30,0w07,*,0",
                 "neither the zone offset nor the Julian Day is given"},
        TBadCase{"SummerTimeFlag", A, "#B93:*,51n30,0w07,0he,2",
                 "summer-time flag 2 is not 0, 1 or a local mean time letter (m, L)"},
        TBadCase{"JulianDayWithADecimalComma", A, "#B93:2451545,5,51n30,0w07,0he,0",
                 "the #B93 chunk has 6 fields, not 5"},
        TBadCase{"JulianDayNotANumber", A, "#B93:2451545.x,51n30,0w07,0he,0",
                 "Julian Day 2451545.x is not a number"},
        TBadCase{"JulianDayOutOfRange", A, "#B93:9999999,51n30,0w07,0he,0",
                 "Julian Day 9999999 is outside the years -4712..10000"},
        TBadCase{"SecondB93", A, "#B93:*,51n30,0w07,0he,0\n#B93:*,10n00,10e00,5he,0",
                 "the record has a second #B93 chunk, on line 7"}));

// Chunks of a record before any #A93: one bad record, at the first of them, and
// the records after them read.
struct TOrphanCase {
    const char* Name;
    const char* Before;
    const char* Reason;
};

void PrintTo(const TOrphanCase& c, std::ostream* out) {
    *out << c.Name;
}

class AafChunksWithoutA93 : public testing::TestWithParam<TOrphanCase> {};

TEST_P(AafChunksWithoutA93, AreOneBadRecordWithTheirLineAndReason) {
    const TOrphanCase& c = GetParam();
    const TAafReading read = ReadAaf(std::string("#: a file\n") + c.Before + Good + Good);
    ASSERT_EQ(read.BadRecords.size(), 1u);
    EXPECT_EQ(read.BadRecords[0].Text(), c.Reason);
    EXPECT_EQ(read.Charts.size(), 2u);
    EXPECT_EQ(read.Charts[0].Notes, "");
}

INSTANTIATE_TEST_SUITE_P(
    BeforeTheFirstRecord, AafChunksWithoutA93,
    testing::Values(TOrphanCase{"B93", "#B93:*,51n30,0w07,0he,0\n",
                                "line 2: the #B93 chunk has no #A93 chunk before it"},
                    TOrphanCase{"COM", "\n#COM:a note of no chart\n  its second line\n",
                                "line 3: the #COM chunk has no #A93 chunk before it"},
                    TOrphanCase{"B93ThenCOM", "#ZNAM:CET\n#B93:*,51n30,0w07,0he,0\n#COM:notes\n",
                                "line 3: the #B93 chunk has no #A93 chunk before it"}));

TEST(AafJulianDay, HoldsAgainstDateTimeAndOffsetAndTheNoticeSaysSo) {
    // 2000-01-01 12:00 UT is 13:00 at UTC+1; the record says 12:30.
    const TAafReading read = ReadAaf("\n\n#A93:Late,*,e,1.1.2000,12:30,Paris,F\n"
                                     "#B93:2451545.0,48n52,2e20,1he,0\n");
    ASSERT_EQ(read.Charts.size(), 1u);
    ASSERT_EQ(read.Notices.size(), 1u);
    EXPECT_EQ(read.Notices[0].Text(), "line 3: the Julian Day does not match 1.1.2000 12:30:00 "
                                      "(UTC+01:00); the chart takes its 1.1.2000 13:00:00");
    EXPECT_DOUBLE_EQ(read.Charts[0].JulianDayUT, 2451545.0);
}

TEST(AafJulianDay, WithinASecondOfDateAndTimeKeepsThemAsWritten) {
    const TAafReading read = ReadAaf("#A93:Near,*,e,1.1.2000,13:00:00,Paris,F\n"
                                     "#B93:2451545.00001,48n52,2e20,1he,0\n");
    ASSERT_EQ(read.Charts.size(), 1u);
    EXPECT_TRUE(read.Notices.empty());
    EXPECT_DOUBLE_EQ(read.Charts[0].JulianDayUT, 2451545.0);
}

} // namespace
