// The saved iCalendar file as pure calls: the folding of its lines, the Gregorian
// dates of Julian-calendar days, and a listing that starts before 1582 read by
// Python's icalendar package.

#include "ExportTesting.h"
#include "exports/ExportICalendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

TEST(ICalendar, LinesFoldAt75OctetsAndNeverInsideACharacter) {
    // The lengths lie below, at and above the limit and at multiples of it. The units take one,
    // two and three octets; after the two of "X:" the limit falls inside a character for the
    // longer units.
    for (const std::size_t length : {10u, 74u, 75u, 76u, 150u, 300u}) {
        for (const std::string& unit :
             {std::string("a"), std::string("\xC3\xA5"), std::string("\xE2\x80\x94")}) {
            std::string line = "X:";
            // Whole units are added, so the line can pass the length by up to two octets: for 75,
            // the three-octet unit goes from 74 to 77.
            while (line.size() < length) {
                line += unit;
            }
            const std::string folded = FoldedLine(line);
            std::string unfolded;
            for (const std::string& physical : Split(folded, '\n')) {
                ASSERT_EQ(physical.back(), '\r');
                EXPECT_LE(physical.size() - 1, 75u);
                const std::string content = physical.substr(0, physical.size() - 1);
                // The first piece is kept whole and each later one loses the space that the fold
                // put before it.
                unfolded += unfolded.empty() ? content : content.substr(1);
                // A continuation byte never begins a line after its space.
                if (content.size() > 1) {
                    // The mask keeps the top two bits, which are 10 in a UTF-8 continuation byte:
                    // of C3 A5, C3 gives C0 and A5 gives 80. In the first piece this octet is just
                    // the colon.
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
    // The first two days are neighbours, though the first is 4 October in the Julian calendar.
    // 2086307.5 is the Julian 1 January 1000, five days behind the Gregorian date; 1721425.5 is
    // the Julian 3 January of year 1, two days ahead.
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
    // The stream is a temporary, closed at the end of this statement, so the parser finds the
    // whole file.
    std::ofstream(file, std::ios::binary)
        << ListingICalendar(saved.View(KOddName), "20260101T000000Z");
    return OutputOf("/usr/bin/python3 " ORVANEL_TEST_SOURCE_DIR "/exports/read_ics.py " + file);
}

TEST(ICalendar, PythonsParserReadsOneEventPerPeriodWithItsGregorianDay) {
    // 1500-01-01 in the Julian calendar, noon; the listing crosses the reform.
    const TSavedListing saved = CancerValens(2268933.0, 4);
    const auto lines = ParsedEvents(saved);
    std::size_t majors = 0;
    for (const TListingEntry& entry : saved.Entries) {
        majors += entry.Level == 1 ? 1 : 0;
    }
    // One event per entry, one more per major for its first sub period, and the NAME line last.
    // The walk below indexes the lines by this count.
    ASSERT_EQ(lines.size(), saved.Entries.size() + majors + 1);
    EXPECT_EQ(lines.back(), "NAME\t" + KOddName);
    std::size_t line = 0;
    for (std::size_t n = 0; n < saved.Entries.size(); ++n) {
        const TListingEntry& entry = saved.Entries[n];
        const std::size_t events = entry.Level == 1 ? 2 : 1;
        for (std::size_t e = 0; e < events; ++e, ++line) {
            const auto fields = Split(lines[line], '\t');
            // Split drops an empty last part but keeps empty ones in between. A period without
            // marks still gives five fields, because the day number comes after them.
            ASSERT_EQ(fields.size(), 5u) << lines[line];
            // A major line's second event is its first sub period, which ends at the
            // next line.
            const double subEnd =
                n + 1 < saved.Entries.size() ? saved.Entries[n + 1].JulianDay : saved.Ends[n];
            // The second event needs marks of its own, as the basis's moment can lie within the
            // major and yet after its first sub period.
            const TPeriodMarks marks =
                e == 0 ? saved.Marks[n] : MarksOf(entry, subEnd, saved.Basis);
            EXPECT_EQ(fields[3], MarksText(marks)) << lines[line];
            // Julian Days change at noon, and the added half moves the change to midnight: from
            // 2268932.5 up to 2268933.5, each moment gives 2268933.
            EXPECT_EQ(fields[4],
                      std::to_string(static_cast<int64_t>(std::floor(entry.JulianDay + 0.5))))
                << lines[line];
            // ISO dates with four-digit years sort as text in the order of time, so this shows
            // that the event ends after it starts.
            EXPECT_LT(fields[1], fields[2]) << lines[line];
        }
    }
    EXPECT_EQ(Split(lines[0], '\t')[0], "Cancer major period (L1) \xE2\x80\x94 Time Lords");
    EXPECT_EQ(Split(lines[1], '\t')[0], "Cancer sub period (L2) \xE2\x80\x94 Time Lords");
    // In January 1500 the Gregorian date is nine days ahead of the Julian one.
    EXPECT_EQ(Split(lines[1], '\t')[1], "1500-01-10");
}

TEST(ICalendar, PythonsParserReadsTheLevel3And4PeriodsAtTheirTimesOfDay) {
    // The Leo sub period of 1500, in the Julian calendar.
    const TSavedListing saved = SubPeriodsOf(CancerValens(2268933.0, 1), 1);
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
    // Calendar programs match events by UID, so a later save with another stamp has to repeat the
    // same ones, or an import would add every period again.
    EXPECT_EQ(first, uids("20270202T101010Z"));
    std::vector<std::string> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // std::unique finds only equal neighbours, hence the sort before it.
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
        // After the last event next is npos: substr then takes the rest of the text, and the loop
        // ends.
        const std::size_t next = ics.find(begin, at + 1);
        const std::string event = ics.substr(at, next - at);
        const std::size_t summary = event.find("SUMMARY:") + 8;
        if (event.find("DESCRIPTION:") != std::string::npos &&
            event.find("now", event.find("DESCRIPTION:")) != std::string::npos) {
            // The summary is read up to its first CR, which works because these lines are too
            // short to be folded: the major's takes 47 octets.
            nowEvents.push_back(event.substr(summary, event.find('\r', summary) - summary));
        }
        at = next;
    }
    const std::vector<std::string> expected = {"Cancer major period (L1) \u2014 Time Lords",
                                               "Virgo sub period (L2) \u2014 Time Lords"};
    EXPECT_EQ(nowEvents, expected);
}
