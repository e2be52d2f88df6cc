// The saved formats as pure calls: CSV fields and a listing read back by an RFC 4180
// reader, the folding of iCalendar lines, the Gregorian dates of Julian-calendar
// days, and a listing that starts before 1582 read by Python's icalendar package.

#include "calendar/DateTime.h"
#include "listing/EntryDate.h"
#include "listing/ExportCsv.h"
#include "listing/ExportICalendar.h"
#include "listing/Listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string KOddName = "=Smith, \"Jo\"; a\\b \xC3\x85sa \xC3\xBC";

// A listing with all it takes to save it.
struct TSavedListing {
    std::vector<TListingEntry> Entries;
    std::vector<double> Ends;
    std::vector<TPeriodMarks> Marks;
    TCalendarDate EndDate;
    TMarkBasis Basis;

    TExportListing View(const std::string& name) const {
        return {name, Entries, Ends, Marks, EndDate, Basis};
    }
};

TSavedListing CancerValens(double start, int32_t majors) {
    TSavedListing saved;
    TChronocrator chronocrator;
    TDate converter;
    const TMajorWalk walk{start, 3, TYearType::Valens, majors, true, 2600};
    ListMajorPeriods(chronocrator, converter, walk, saved.Entries);
    const double end = MajorListingEnd(chronocrator, walk, saved.Entries.size());
    saved.Ends = PeriodEnds(saved.Entries, end);
    saved.Basis = {3, saved.Entries[2].JulianDay};
    saved.Marks = ListingMarks(saved.Entries, saved.Ends, saved.Basis);
    saved.EndDate = CalendarDateOf(end, converter);
    return saved;
}

// An RFC 4180 reader: rows of fields, quotes doubled inside quoted fields.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t n = 0; n < text.size(); ++n) {
        const char c = text[n];
        if (quoted) {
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
            rows.back().push_back(field);
            field.clear();
            rows.emplace_back();
            ++n;
        } else {
            field += c;
        }
    }
    rows.pop_back(); // after the last CRLF
    return rows;
}

std::string Unguarded(const std::string& field) {
    return !field.empty() && field.front() == '\'' ? field.substr(1) : field;
}

std::string Fixed6(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// The lines a command prints.
std::vector<std::string> OutputOf(const std::string& command) {
    std::vector<std::string> lines;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return lines;
    }
    std::string line;
    for (int c = std::fgetc(pipe.get()); c != EOF; c = std::fgetc(pipe.get())) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    return lines;
}

// "1" for "Aries" .. "12" for "Pisces"; "" for no sign's name.
std::string SignNumberOf(const std::string& name) {
    const auto sign = std::find(KLongSignNames.begin(), KLongSignNames.end(), name);
    return sign == KLongSignNames.end() ? "" : std::to_string(sign - KLongSignNames.begin() + 1);
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(line);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

} // namespace

TEST(Csv, FieldsAreQuotedWhereNeededAndNeverStartAFormula) {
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
        furthestCount = std::max(furthestCount, saved.Entries[n - 1].Sign);
        if (n <= 13) {
            firstMajor.push_back(rows[n][3]);
        }
    }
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
    std::ofstream(file, std::ios::binary) << csv;
    const auto lines =
        OutputOf("/usr/bin/python3 " ORVANEL_TEST_SOURCE_DIR "/listing/read_csv.py " + file);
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

TEST(ICalendar, LinesFoldAt75OctetsAndNeverInsideACharacter) {
    for (const std::size_t length : {10u, 74u, 75u, 76u, 150u, 300u}) {
        for (const std::string& unit :
             {std::string("a"), std::string("\xC3\xA5"), std::string("\xE2\x80\x94")}) {
            std::string line = "X:";
            while (line.size() < length) {
                line += unit;
            }
            const std::string folded = FoldedLine(line);
            std::string unfolded;
            for (const std::string& physical : Split(folded, '\n')) {
                ASSERT_EQ(physical.back(), '\r');
                EXPECT_LE(physical.size() - 1, 75u);
                const std::string content = physical.substr(0, physical.size() - 1);
                unfolded += unfolded.empty() ? content : content.substr(1);
                // A continuation byte never begins a line after its space.
                if (content.size() > 1) {
                    EXPECT_NE(static_cast<unsigned char>(content[1]) & 0xC0, 0x80);
                }
            }
            EXPECT_EQ(unfolded, line);
        }
    }
}

TEST(ICalendar, TextValuesAreEscaped) {
    EXPECT_EQ(ICalendarText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
}

TEST(ICalendar, JulianCalendarDaysKeepTheirDayUnderTheirGregorianDate) {
    TDate converter;
    for (const auto& [julianDay, year, month, day] :
         std::vector<std::tuple<double, int, int, int>>{{2299159.5, 1582, 10, 14},
                                                        {2299160.5, 1582, 10, 15},
                                                        {2086307.5, 1000, 1, 6},
                                                        {1721425.5, 1, 1, 1},
                                                        {2451544.5, 2000, 1, 1}}) {
        const TListingEntry entry{.Level = 1,
                                  .Sign = 0,
                                  .JulianDay = julianDay,
                                  .Date = CalendarDateOf(julianDay, converter),
                                  .AfterLoosing = false};
        const TCivilDate gregorian = GregorianDate(entry);
        EXPECT_EQ(gregorian.Year, year) << julianDay;
        EXPECT_EQ(gregorian.Month, month) << julianDay;
        EXPECT_EQ(gregorian.Day, day) << julianDay;
    }
}

// The events of a saved listing as Python's icalendar package reads them (see
// read_ics.py).
std::vector<std::string> ParsedEvents(const TSavedListing& saved) {
    // Tests run side by side: each writes a file of its own.
    const std::string file =
        testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".ics";
    std::ofstream(file, std::ios::binary)
        << ListingICalendar(saved.View(KOddName), "20260101T000000Z");
    return OutputOf("/usr/bin/python3 " ORVANEL_TEST_SOURCE_DIR "/listing/read_ics.py " + file);
}

TEST(ICalendar, PythonsParserReadsOneEventPerPeriodWithItsGregorianDay) {
    // 1500-01-01 in the Julian calendar, noon; the listing crosses the reform.
    const TSavedListing saved = CancerValens(2268933.0, 4);
    const auto lines = ParsedEvents(saved);
    std::size_t majors = 0;
    for (const TListingEntry& entry : saved.Entries) {
        majors += entry.Level == 1 ? 1 : 0;
    }
    ASSERT_EQ(lines.size(), saved.Entries.size() + majors + 1);
    EXPECT_EQ(lines.back(), "NAME\t" + KOddName);
    std::size_t line = 0;
    for (std::size_t n = 0; n < saved.Entries.size(); ++n) {
        const TListingEntry& entry = saved.Entries[n];
        const std::size_t events = entry.Level == 1 ? 2 : 1;
        for (std::size_t e = 0; e < events; ++e, ++line) {
            const auto fields = Split(lines[line], '\t');
            ASSERT_EQ(fields.size(), 5u) << lines[line];
            // A major line's second event is its first sub period, which ends at the
            // next line.
            const double subEnd =
                n + 1 < saved.Entries.size() ? saved.Entries[n + 1].JulianDay : saved.Ends[n];
            const TPeriodMarks marks =
                e == 0 ? saved.Marks[n] : MarksOf(entry, subEnd, saved.Basis);
            EXPECT_EQ(fields[3], MarksText(marks)) << lines[line];
            EXPECT_EQ(fields[4],
                      std::to_string(static_cast<int64_t>(std::floor(entry.JulianDay + 0.5))))
                << lines[line];
            EXPECT_LT(fields[1], fields[2]) << lines[line];
        }
    }
    EXPECT_EQ(Split(lines[0], '\t')[0], "Cancer major period (L1) \xE2\x80\x94 Time Lords");
    EXPECT_EQ(Split(lines[1], '\t')[0], "Cancer sub period (L2) \xE2\x80\x94 Time Lords");
    EXPECT_EQ(Split(lines[1], '\t')[1], "1500-01-10");
}

TEST(ICalendar, PythonsParserReadsTheLevel3And4PeriodsAtTheirTimesOfDay) {
    // The Leo sub period of 1500, in the Julian calendar.
    const TSavedListing main = CancerValens(2268933.0, 1);
    TSavedListing saved;
    TChronocrator chronocrator;
    TDate converter;
    const double end =
        ListSubPeriods(chronocrator, converter, TYearType::Valens, main.Entries[1].JulianDay,
                       main.Entries[1].Sign, saved.Entries);
    saved.Ends = PeriodEnds(saved.Entries, end);
    saved.Marks = ListingMarks(saved.Entries, saved.Ends, {3, 0.0});
    saved.EndDate = CalendarDateOf(end, converter);
    const auto lines = ParsedEvents(saved);
    ASSERT_EQ(lines.size(), saved.Entries.size() + 1);
    for (std::size_t n = 0; n < saved.Entries.size(); ++n) {
        const auto fields = Split(lines[n], '\t');
        ASSERT_EQ(fields.size(), 5u) << lines[n];
        const TListingEntry& entry = saved.Entries[n];
        EXPECT_EQ(fields[1], IsoDateText(GregorianDate(entry)) + "T" + IsoTimeText(entry));
        EXPECT_EQ(fields[4],
                  std::to_string(static_cast<int64_t>(std::floor(entry.JulianDay + 0.5))));
        EXPECT_LT(fields[1], fields[2]) << lines[n];
    }
}

TEST(ICalendar, EventsKeepDistinctUidsFromSaveToSaveAndEveryLineEndsWithCrLf) {
    const TSavedListing saved = CancerValens(2451545.0, 2);
    const auto uids = [&saved](std::string_view stamp) {
        const std::string ics = ListingICalendar(saved.View(KOddName), stamp);
        std::size_t bareLineFeeds = 0;
        for (std::size_t n = 0; n < ics.size(); ++n) {
            bareLineFeeds += ics[n] == '\n' && (n == 0 || ics[n - 1] != '\r') ? 1 : 0;
        }
        EXPECT_EQ(bareLineFeeds, 0u);
        EXPECT_NE(ics.find("\r\nVERSION:2.0\r\nPRODID:"), std::string::npos);
        std::vector<std::string> found;
        for (const std::string& line : Split(ics, '\n')) {
            if (line.rfind("UID:", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    };
    const std::vector<std::string> first = uids("20260101T000000Z");
    EXPECT_EQ(first, uids("20270202T101010Z"));
    std::vector<std::string> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(first.size(), saved.Entries.size() + 2); // two majors, each with its first sub
}

TEST(ICalendar, OnlyTheSubPeriodThatHoldsNowIsMarkedNow) {
    // Now is the start of the first major's third sub period: the major holds it, its
    // first sub period (an event of its own) does not.
    const TSavedListing saved = CancerValens(2451545.0, 1);
    const std::string ics = ListingICalendar(saved.View("Time Lords"), "20260101T000000Z");
    std::vector<std::string> nowEvents;
    const std::string begin = "BEGIN:VEVENT";
    for (std::size_t at = ics.find(begin); at != std::string::npos;) {
        const std::size_t next = ics.find(begin, at + 1);
        const std::string event = ics.substr(at, next - at);
        const std::size_t summary = event.find("SUMMARY:") + 8;
        if (event.find("DESCRIPTION:") != std::string::npos &&
            event.find("now", event.find("DESCRIPTION:")) != std::string::npos) {
            nowEvents.push_back(event.substr(summary, event.find('\r', summary) - summary));
        }
        at = next;
    }
    const std::vector<std::string> expected = {"Cancer major period (L1) \u2014 Time Lords",
                                               "Virgo sub period (L2) \u2014 Time Lords"};
    EXPECT_EQ(nowEvents, expected);
}
