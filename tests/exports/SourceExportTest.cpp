// What a saved listing names it was computed from: the lines of the source, the CSV's
// block before its columns and its Julian Days in UT, the iCalendar's description and
// summaries, each read back by Python's csv module and icalendar package.

#include "ExportTesting.h"
#include "exports/ExportCsv.h"
#include "exports/ExportICalendar.h"
#include "exports/ListingSource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Ulm, 14 March 1879, 11:30 in the Berlin zone's mean time of 40 minutes after UT.
TListingSource UlmChart(int32_t startSign) {
    TSourceChart chart;
    chart.Year = 1879;
    chart.Month = 3;
    chart.Day = 14;
    chart.TimeOfDay = 11.5 / 24.0;
    chart.Zone = "Europe/Berlin";
    chart.UtOffsetDays = 40.0 / 1440.0;
    chart.Place = "Ulm, Germany";
    chart.Latitude = 48.4;
    chart.Longitude = 9.9833333;
    chart.Zodiac = TZodiac::Lahiri;
    chart.Lot = 1;
    chart.LotSign = 3;
    return {"Albert Einstein", chart, startSign, TYearType::Valens, false};
}

TListingSource ByHand(const std::string& name) {
    return {name, std::nullopt, 3, TYearType::Modern, true};
}

std::string Fixed6(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// A file of the test's own, as tests run side by side.
std::string WrittenFile(const std::string& text, const std::string& extension) {
    const std::string file = testing::TempDir() +
                             testing::UnitTest::GetInstance()->current_test_info()->name() +
                             extension;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::vector<std::string> PythonRows(const std::string& csv) {
    return OutputOf("/usr/bin/python3 " ORVANEL_TEST_SOURCE_DIR "/exports/read_csv.py " +
                    WrittenFile(csv, ".csv"));
}

std::vector<std::string> PythonEvents(const std::string& ics) {
    return OutputOf("/usr/bin/python3 " ORVANEL_TEST_SOURCE_DIR "/exports/read_ics.py " +
                    WrittenFile(ics, ".ics"));
}

} // namespace

TEST(ListingSource, NamesTheChartOrAStartChosenByHand) {
    const struct {
        TListingSource Source;
        std::vector<std::string> Lines;
    } cases[] = {
        {UlmChart(3),
         {"Chart: Albert Einstein", "Born: 1879-03-14 11:30:00, Europe/Berlin (UT+00:40)",
          "Place: Ulm, Germany, 48\u00B024'N 9\u00B059'E", "Zodiac: Sidereal Lahiri",
          "Start: Lot of Spirit in Cancer", "Year type: Valens", "Loose bond in major: Never"}},
        // A start sign changed after the chart was used is the user's own.
        {UlmChart(5),
         {"Chart: Albert Einstein", "Born: 1879-03-14 11:30:00, Europe/Berlin (UT+00:40)",
          "Place: Ulm, Germany, 48\u00B024'N 9\u00B059'E", "Zodiac: Sidereal Lahiri",
          "Start: Virgo, start sign chosen by hand", "Year type: Valens",
          "Loose bond in major: Never"}},
        {ByHand("  Jo  "),
         {"Chart: Jo", "Start: Cancer, start sign chosen by hand", "Year type: Modern",
          "Loose bond in major: Always"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SourceLines(c.Source), c.Lines);
    }
}

TEST(ListingSource, OffsetsAndPersonNames) {
    EXPECT_EQ(UtOffsetText(0.0), "UT+00:00");
    EXPECT_EQ(UtOffsetText(-3.0 / 24.0), "UT-03:00");
    EXPECT_EQ(UtOffsetText(0.0232236), "UT+00:33"); // a mean time to the minute
    EXPECT_EQ(PersonName(ByHand("Time Lords")), "");
    EXPECT_EQ(PersonName(ByHand("   ")), "");
    EXPECT_EQ(PersonName(ByHand(" Jo ")), "Jo");
}

// Python's csv module reads the source as a block of one-field rows ended by an
// empty row, then the same columns as a listing without a source; a chart's Julian
// Days are in UT, the birth clock's offset taken off, and the header says so.
TEST(ListingSource, CsvBeginsWithTheSourceAndKeepsItsColumns) {
    const TSavedListing saved = CancerValens(2451545.0, 1);
    const std::string name = "Jo";
    const std::vector<std::string> bare = PythonRows(ListingCsv(saved.View(name)));
    const struct {
        TListingSource Source;
        double Offset;
        std::string Clock;
    } cases[] = {{UlmChart(3), 40.0 / 1440.0, "UT"}, {ByHand("Jo"), 0.0, "local clock"}};
    for (const auto& c : cases) {
        TExportListing listing = saved.View(name);
        listing.Source = &c.Source;
        const std::vector<std::string> rows = PythonRows(ListingCsv(listing));
        const std::vector<std::string> block = SourceLines(c.Source);
        ASSERT_EQ(rows.size(), bare.size() + block.size() + 1);
        for (std::size_t n = 0; n < block.size(); ++n) {
            EXPECT_EQ(rows[n], "# " + block[n]);
        }
        EXPECT_EQ(rows[block.size()], "");
        const std::vector<std::string> header = Split(rows[block.size() + 1], '\t');
        ASSERT_EQ(header.size(), 10u);
        EXPECT_EQ(header[7], "start julian day (" + c.Clock + ")");
        EXPECT_EQ(header[8], "end julian day (" + c.Clock + ")");
        for (std::size_t n = 0; n < saved.Entries.size(); ++n) {
            std::vector<std::string> fields = Split(rows[block.size() + 2 + n], '\t');
            std::vector<std::string> expected = Split(bare[1 + n], '\t');
            ASSERT_EQ(fields.size(), expected.size());
            expected[7] = Fixed6(saved.Entries[n].JulianDay - c.Offset);
            expected[8] = Fixed6(saved.Ends[n] - c.Offset);
            EXPECT_EQ(fields, expected) << n;
        }
    }
}

// The calendar's description names the source; every summary names the person, and
// none has a suffix for the default or an empty name.
TEST(ListingSource, ICalendarNamesThePersonAndTheSource) {
    const TSavedListing saved = CancerValens(2451545.0, 1);
    const struct {
        TListingSource Source;
        std::string Suffix;
    } cases[] = {
        {UlmChart(3), " \u2014 Albert Einstein"}, {ByHand("Time Lords"), ""}, {ByHand(""), ""}};
    for (const auto& c : cases) {
        TExportListing listing = saved.View(c.Source.Name);
        listing.Source = &c.Source;
        const std::vector<std::string> lines =
            PythonEvents(ListingICalendar(listing, "20260101T000000Z"));
        ASSERT_GE(lines.size(), 3u);
        std::string description = "DESCRIPTION\t";
        for (const std::string& line : SourceLines(c.Source)) {
            description += (description.back() == '\t' ? "" : " | ") + line;
        }
        EXPECT_EQ(lines.back(), description);
        for (std::size_t n = 0; n + 2 < lines.size(); ++n) {
            const std::string summary = Split(lines[n], '\t').front();
            EXPECT_TRUE(summary.ends_with(")" + c.Suffix)) << summary;
        }
    }
}

// Timed events of a listing from a chart are moments in UTC, the birth clock's offset
// taken off (Ulm's 40 minutes); a start chosen by hand keeps floating local times.
TEST(ListingSource, ICalendarTimesAreInUtcWhereTheChartsClockIsKnown) {
    const TSavedListing saved = SubPeriodsOf(CancerValens(2451545.0, 1), 1);
    const struct {
        TListingSource Source;
        int32_t MinutesOff;
        std::string Zone;
    } cases[] = {{UlmChart(3), 40, "+00:00"}, {ByHand("Jo"), 0, ""}};
    for (const auto& c : cases) {
        TExportListing listing = saved.View(c.Source.Name);
        listing.Source = &c.Source;
        const std::vector<std::string> lines =
            PythonEvents(ListingICalendar(listing, "20260101T000000Z"));
        ASSERT_EQ(lines.size(), saved.Entries.size() + 2);
        for (std::size_t n = 0; n < saved.Entries.size(); ++n) {
            const TListingEntry& entry = saved.Entries[n];
            const TClockTime time = EntryClockTime(entry);
            int32_t minutes = time.Hour * 60 + time.Minute - c.MinutesOff;
            TCivilDate date = GregorianDate(entry);
            if (minutes < 0) {
                minutes += 1440;
                date = GregorianOfDayNumber(EntryDayNumber(entry) - 1);
            }
            char clock[32];
            std::snprintf(clock, sizeof clock, "T%02d:%02d:%02d", minutes / 60, minutes % 60,
                          time.Second);
            EXPECT_EQ(Split(lines[n], '\t')[1], IsoDateText(date) + clock + c.Zone) << n;
        }
    }
}
