// The saved CSV as pure calls: its fields, and a listing read back by an RFC 4180
// reader and by Python's csv module, with Julian-calendar dates before 1582.

#include "ExportTesting.h"
#include "exports/ExportCsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// An RFC 4180 reader: rows of fields, quotes doubled inside quoted fields.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // One row is open from the start. A CRLF outside quotes closes it and opens the next, so empty
    // text gives no rows.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t n = 0; n < text.size(); ++n) {
        const char c = text[n];
        if (quoted) {
            // The doubled quote has to be tested before the single one, or the first of a pair
            // would close the field. At the end of "say ""hi""" the first two of the three quotes
            // add one quote and the third closes the field.
            if (c == '"' && n + 1 < text.size() && text[n + 1] == '"') {
                field += '"';
                ++n;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
        } else if (c == '\r' && n + 1 < text.size() && text[n + 1] == '\n') {
            // A lone CR or LF outside quotes does not end a row: it falls to the last branch and
            // joins the field. A listing written with bare line feeds would so come back with too
            // few rows.
            rows.back().push_back(field);
            field.clear();
            rows.emplace_back();
            ++n;
        } else {
            field += c;
        }
    }
    // Text that does not end in CRLF loses its last row here, and the callers see that as a wrong
    // row count.
    rows.pop_back(); // after the last CRLF
    return rows;
}

// Takes off the one apostrophe that CsvField puts before a formula character. A name with an
// apostrophe of its own in front would lose it too; KOddName starts with "=".
std::string Unguarded(const std::string& field) {
    return !field.empty() && field.front() == '\'' ? field.substr(1) : field;
}

std::string Fixed6(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// "1" for "Aries" .. "12" for "Pisces"; "" for no sign's name.
std::string SignNumberOf(const std::string& name) {
    const auto sign = std::find(KLongSignNames.begin(), KLongSignNames.end(), name);
    return sign == KLongSignNames.end() ? "" : std::to_string(sign - KLongSignNames.begin() + 1);
}

} // namespace

TEST(Csv, FieldsAreQuotedWhereNeededAndNeverStartAFormula) {
    // Each pair is the raw text and the field expected for it. The apostrophe goes inside the
    // quotes, as "=a,b" shows, and a semicolon or a backslash asks for no quoting.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Leo", "Leo"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"=1+2", "'=1+2"},
        {"+1", "'+1"},
        {"-0044-03-15", "'-0044-03-15"},
        {"@sum", "'@sum"},
        {"\tx", "'\tx"},
        {"=a,b", "\"'=a,b\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"", ""},
        {"a;b\\c", "a;b\\c"},
    };
    for (const auto& [text, field] : cases) {
        EXPECT_EQ(CsvField(text), field) << text;
    }
}

TEST(Csv, ASavedListingReadsBackAsItsEntries) {
    const TSavedListing saved = CancerValens(2451545.0, 2);
    const auto rows = ReadCsv(ListingCsv(saved.View(KOddName)));
    // Row 0 is the header, so entry n is row n + 1. The ASSERT ends the test before a short result
    // is indexed past its end.
    ASSERT_EQ(rows.size(), saved.Entries.size() + 1);
    EXPECT_EQ(rows[0].size(), 10u);
    for (std::size_t n = 0; n < saved.Entries.size(); ++n) {
        const auto& row = rows[n + 1];
        const TListingEntry& entry = saved.Entries[n];
        ASSERT_EQ(row.size(), 10u) << n;
        EXPECT_EQ(Unguarded(row[0]), KOddName);
        EXPECT_EQ(row[1], std::to_string(entry.Level));
        EXPECT_EQ(row[3], SignNumberOf(row[2])) << n;
        EXPECT_EQ(row[5], "Gregorian");
        // The time of day stays empty for the major and sub periods listed here; the level 3 entry
        // of the last test fills it.
        EXPECT_EQ(row[6], "");
        EXPECT_EQ(row[7], Fixed6(entry.JulianDay));
        EXPECT_EQ(row[8], Fixed6(saved.Ends[n]));
        EXPECT_EQ(row[9], MarksText(saved.Marks[n]));
        for (const std::string& field : row) {
            EXPECT_TRUE(field.empty() ||
                        std::string("=+-@\t\r").find(field[0]) == std::string::npos)
                << field;
        }
    }
    EXPECT_EQ(rows[1][2], "Cancer");
    EXPECT_EQ(rows[1][4], "2000-01-01");
    // Row 13 is entry 12: twelve lines from Cancer round to Gemini come first, then the jump to
    // Capricorn.
    EXPECT_EQ(rows[13][9], "peak; loosing of the bond");
}

TEST(Csv, TheSignNumberIsTheSignsOwnFromAriesOneHoweverFarTheCountRuns) {
    // Three Valens majors from Cancer: the sub periods run on past Pisces in each
    // major, and the count behind them grows past 12 and then past 24.
    const TSavedListing saved = CancerValens(2451545.0, 3);
    const auto rows = ReadCsv(ListingCsv(saved.View("x")));
    ASSERT_EQ(rows.size(), saved.Entries.size() + 1);
    EXPECT_EQ(rows[0][3], "sign number");
    std::vector<std::string> firstMajor;
    int pisces = 0;
    int32_t furthestCount = 0;
    for (std::size_t n = 1; n < rows.size(); ++n) {
        EXPECT_EQ(rows[n][3], SignNumberOf(rows[n][2])) << n;
        pisces += rows[n][2] == "Pisces" ? 1 : 0;
        // Sign is a running count that is not brought back to twelve: 3 is Cancer, 11 is Pisces
        // and 12 is Aries again, whose number must be 1 and not 13.
        furthestCount = std::max(furthestCount, saved.Entries[n - 1].Sign);
        if (n <= 13) {
            firstMajor.push_back(rows[n][3]);
        }
    }
    // Without these two checks a listing too short to run past Pisces would pass the comparison
    // above without trying it.
    EXPECT_GE(pisces, 3);
    EXPECT_GT(furthestCount, 24);
    // The major Cancer (its line holds the sub period Cancer), its sub periods round
    // to Gemini, and the loosing of the bond to Capricorn.
    EXPECT_EQ(firstMajor, (std::vector<std::string>{"4", "5", "6", "7", "8", "9", "10", "11", "12",
                                                    "1", "2", "3", "10"}));
    EXPECT_EQ(rows[9][2], "Pisces");
    EXPECT_EQ(rows[13][2], "Capricorn");
}

TEST(Csv, PythonsReaderGetsTheSameRowsAndTheNameBack) {
    const TSavedListing saved = CancerValens(2451545.0, 1);
    const std::string csv = ListingCsv(saved.View(KOddName));
    const std::string file = testing::TempDir() + "listing.csv";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Python opens it.
    std::ofstream(file, std::ios::binary) << csv;
    const auto lines =
        OutputOf("/usr/bin/python3 " ORVANEL_TEST_SOURCE_DIR "/exports/read_csv.py " + file);
    const auto rows = ReadCsv(csv);
    ASSERT_EQ(lines.size(), rows.size());
    for (std::size_t n = 0; n < rows.size(); ++n) {
        std::string joined = rows[n].front();
        for (std::size_t field = 1; field < rows[n].size(); ++field) {
            joined += "\t" + rows[n][field];
        }
        EXPECT_EQ(lines[n], joined) << n;
    }
    EXPECT_EQ(Unguarded(Split(lines[1], '\t')[0]), KOddName);
}

TEST(Csv, DatesBeforeTheReformAreJulianAndNegativeYearsAreGuarded) {
    TDate converter;
    // Julian Days that end in .5 fall at midnight. The first two are one day apart, though their
    // dates jump from the 4th to the 15th. Year -43 is 44 BC, as the count has a year 0.
    for (const auto& [julianDay, date, calendar] :
         std::vector<std::tuple<double, std::string, std::string>>{
             {2299159.5, "1582-10-04", "Julian"},
             {2299160.5, "1582-10-15", "Gregorian"},
             {1705425.5, "'-0043-03-15", "Julian"}}) {
        const TListingEntry entry{.Level = 3,
                                  .Sign = 0,
                                  .JulianDay = julianDay,
                                  .Date = CalendarDateOf(julianDay, converter),
                                  .AfterLoosing = false};
        const std::vector<TListingEntry> entries{entry};
        const std::vector<double> ends{julianDay + 1};
        const std::vector<TPeriodMarks> marks(1);
        const auto rows = ReadCsv(ListingCsv({"x", entries, ends, marks, entry.Date, {0, 0.0}}));
        EXPECT_EQ(rows[1][4], date);
        EXPECT_EQ(rows[1][5], calendar);
        EXPECT_EQ(rows[1][6], "00:00:00");
    }
}
