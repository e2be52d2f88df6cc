#include "exports/ExportICalendar.h"

#include "listing/LineText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

constexpr std::size_t KLineOctets = 75;
constexpr std::array<std::string_view, 4> KLevelNames = {"major period", "sub period",
                                                         "level 3 period", "level 4 period"};

// One period as an event: the entry that begins it at level, and the one that ends it.
struct TEvent {
    const TListingEntry& Entry;
    int32_t Level;
    TListingEntry End;
    TPeriodMarks Marks;
};

bool Writable(const TCivilDate& date) {
    return date.Year >= 1 && date.Year <= 9999;
}

std::string DateValue(const TCivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.Year, date.Month, date.Day);
    return text;
}

constexpr int64_t KSecondsPerDay = 86400;

// A timed entry's moment, in seconds from the start of Julian Day number 0, on the
// clock its line shows less offsetDays (the birth clock's offset, to the second).
int64_t MomentSeconds(const TListingEntry& entry, double offsetDays) {
    const TClockTime time = EntryClockTime(entry);
    return EntryDayNumber(entry) * KSecondsPerDay + time.Hour * 3600 + time.Minute * 60 +
           time.Second - std::llround(offsetDays * static_cast<double>(KSecondsPerDay));
}

TCivilDate MomentDate(int64_t seconds) {
    return GregorianOfDayNumber(seconds / KSecondsPerDay);
}

// "YYYYMMDDTHHMMSS", and a "Z" where the moment is in UT.
std::string DateTimeValue(int64_t seconds, bool universal) {
    const int64_t ofDay = seconds % KSecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, "T%02d%02d%02d%s", static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60),
                  universal ? "Z" : "");
    return DateValue(MomentDate(seconds)) + text;
}

// The entry whose start is the end of the n-th entry's period (the next of its level
// or higher), or the listing's end dated as an entry.
TListingEntry EndEntry(const TExportListing& listing, std::size_t n, double end) {
    for (std::size_t next = n + 1; next < listing.Entries.size(); ++next) {
        if (listing.Entries[next].JulianDay == end) {
            return listing.Entries[next];
        }
    }
    return {.Level = listing.Entries[n].Level,
            .Sign = 0,
            .JulianDay = end,
            .Date = listing.EndDate,
            .AfterLoosing = false};
}

void AddLine(std::string& ics, std::string_view name, std::string_view value) {
    std::string line(name);
    line += value;
    ics += FoldedLine(line);
}

// The same period of the same listing always gets the same UID; its end tells the
// periods of listings of other year types apart.
std::string Uid(const TEvent& event) {
    char text[128];
    std::snprintf(text, sizeof text, "L%d-%d-%.6f-%.6f@zodiacal-orvanel", event.Level,
                  event.Entry.Sign, event.Entry.JulianDay, event.End.JulianDay);
    return text;
}

// How the events of one calendar are written: the moment of saving, what follows each
// summary's level, and for a listing from a chart the birth clock's offset, so that
// timed events are moments in UT (as the CSV's Julian Days are) rather than floating
// times that a calendar would read on its user's own clock.
struct TCalendarWriting {
    std::string_view Stamp;
    std::string Suffix;
    std::optional<double> UtOffsetDays;
};

bool Writable(const TEvent& event, const TCalendarWriting& writing) {
    if (event.Level <= 2 || !writing.UtOffsetDays) {
        return Writable(GregorianDate(event.Entry)) &&
               Writable(GregorianOfDayNumber(EntryDayNumber(event.End) + 1));
    }
    return Writable(MomentDate(MomentSeconds(event.Entry, *writing.UtOffsetDays))) &&
           Writable(MomentDate(MomentSeconds(event.End, *writing.UtOffsetDays)));
}

void AddTimes(std::string& ics, const TEvent& event, const TCalendarWriting& writing) {
    if (event.Level <= 2) {
        const int64_t start = EntryDayNumber(event.Entry);
        // An all-day event ends the day the next period begins, a day at least.
        const int64_t end = std::max(EntryDayNumber(event.End), start + 1);
        AddLine(ics, "DTSTART;VALUE=DATE:", DateValue(GregorianOfDayNumber(start)));
        AddLine(ics, "DTEND;VALUE=DATE:", DateValue(GregorianOfDayNumber(end)));
    } else {
        const double offset = writing.UtOffsetDays.value_or(0.0);
        const bool universal = writing.UtOffsetDays.has_value();
        AddLine(ics, "DTSTART:", DateTimeValue(MomentSeconds(event.Entry, offset), universal));
        AddLine(ics, "DTEND:", DateTimeValue(MomentSeconds(event.End, offset), universal));
    }
}

// What follows the level in a summary: the person's name, or the program's where the
// listing names nothing.
std::string SummarySuffix(const TListingSource* source) {
    const std::string person = source != nullptr ? PersonName(*source) : "Time Lords";
    return person.empty() ? std::string() : " \u2014 " + person;
}

void AddSourceDescription(std::string& ics, const TListingSource& source) {
    std::string lines;
    for (const std::string& line : SourceLines(source)) {
        lines += (lines.empty() ? "" : "\n") + line;
    }
    AddLine(ics, "DESCRIPTION:", ICalendarText(lines));
    AddLine(ics, "X-WR-CALDESC:", ICalendarText(lines));
}

void AddEvent(std::string& ics, const TEvent& event, const TCalendarWriting& writing) {
    if (!Writable(event, writing)) {
        return;
    }
    ics += "BEGIN:VEVENT\r\n";
    AddLine(ics, "UID:", Uid(event));
    AddLine(ics, "DTSTAMP:", writing.Stamp);
    AddTimes(ics, event, writing);
    const std::string summary =
        std::string(FormatSignNames(event.Entry.Sign, TSignNameStyle::Long)) + " " +
        std::string(KLevelNames[event.Level - 1]) + " (L" + std::to_string(event.Level) + ")" +
        writing.Suffix;
    AddLine(ics, "SUMMARY:", ICalendarText(summary));
    if (event.Marks.Any()) {
        AddLine(ics, "DESCRIPTION:", ICalendarText(MarksText(event.Marks)));
    }
    ics += "END:VEVENT\r\n";
}

} // namespace

std::string ICalendarText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c != '\r') {
            escaped += c;
        }
    }
    return escaped;
}

std::string FoldedLine(std::string_view line) {
    std::string folded;
    std::size_t used = 0;
    for (std::size_t n = 0; n < line.size(); ++n) {
        const auto octet = static_cast<unsigned char>(line[n]);
        // A UTF-8 lead byte starts a character; continuation bytes stay with it.
        std::size_t length = 1;
        if ((octet & 0xC0) == 0xC0) {
            length = (octet & 0xF0) == 0xF0 ? 4 : (octet & 0xE0) == 0xE0 ? 3 : 2;
        }
        if (used + length > KLineOctets) {
            folded += "\r\n ";
            used = 1;
        }
        folded.append(line.substr(n, length));
        used += length;
        n += length - 1;
    }
    return folded + "\r\n";
}

std::string ListingICalendar(const TExportListing& listing, std::string_view stamp) {
    std::string ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    ics += "PRODID:-//Zodiacal Orvanel//Time Lords listing//EN\r\nCALSCALE:GREGORIAN\r\n";
    AddLine(ics, "X-WR-CALNAME:", ICalendarText(listing.Name));
    if (listing.Source != nullptr) {
        AddSourceDescription(ics, *listing.Source);
    }
    const TCalendarWriting writing{stamp, SummarySuffix(listing.Source),
                                   listing.Source != nullptr && listing.Source->Chart
                                       ? std::optional(listing.Source->Chart->UtOffsetDays)
                                       : std::nullopt};
    const std::vector<TListingEntry>& entries = listing.Entries;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const TEvent event{entries[n], entries[n].Level, EndEntry(listing, n, listing.Ends[n]),
                           listing.Marks[n]};
        AddEvent(ics, event, writing);
        if (entries[n].Level == 1) {
            // The first sub period runs to the next line's start, and holds now only
            // within that.
            const TListingEntry subEnd = n + 1 < entries.size() ? entries[n + 1] : event.End;
            const TEvent sub{entries[n], 2, subEnd,
                             MarksOf(entries[n], subEnd.JulianDay, listing.Basis)};
            AddEvent(ics, sub, writing);
        }
    }
    return ics + "END:VCALENDAR\r\n";
}
