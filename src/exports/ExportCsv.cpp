/*
 * Builds a listing's CSV text in memory, one string that grows from top to bottom. ListingCsv puts
 * the source block first when there is a source, then the column header, then a row per entry, and
 * AppendRow passes each field of those rows through CsvField. The header is appended as ready
 * text, so its commas stay separators. Ends and Marks are read at the index of the entry, so both
 * must be at least as long as Entries.
 */
#include "exports/ExportCsv.h"

#include "listing/LineText.h"
#include "periods/Chronocrators.h"

#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view KCsvHeader = "name,level,sign,sign number,start date,calendar,"
                                        "start time,start julian day,end julian day,marks";
// The first seven columns of KCsvHeader again; a column changed in one must be changed in the
// other, and in the order of ListingCsv's fields.
constexpr std::string_view KColumnsBeforeDays = "name,level,sign,sign number,start date,calendar,"
                                                "start time,";

bool StartsFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string JulianDayText(double julianDay) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", julianDay);
    return text;
}

void AppendRow(std::string& csv, const std::vector<std::string>& fields) {
    for (std::size_t n = 0; n < fields.size(); ++n) {
        if (n > 0) {
            csv += ',';
        }
        csv += CsvField(fields[n]);
    }
    csv += "\r\n";
}

} // namespace

std::string CsvField(std::string_view text) {
    // The guard goes in before the quoting test, so it lands inside the quotes: =a,b becomes
    // "'=a,b".
    std::string field = StartsFormula(text) ? "'" : "";
    field += text;
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

namespace {

// The source's lines as rows of one field each, then an empty row: a block that a
// reader skips to the first empty row, or reads as it is.
std::string SourceBlock(const TListingSource& source) {
    std::string block;
    for (const std::string& line : SourceLines(source)) {
        // The leading "# " keeps a line from starting as a formula, but a comma in it still gets
        // the whole line quoted, so it stays one field.
        AppendRow(block, {"# " + line});
    }
    return block + "\r\n";
}

// A listing from a chart has its Julian Days in UT, from the birth clock's offset;
// one chosen by hand keeps the local clock's, and the header says which.
std::string ColumnHeader(const TListingSource* source) {
    if (source == nullptr) {
        return std::string(KCsvHeader);
    }
    const std::string clock = source->Chart ? " (UT)" : " (local clock)";
    return std::string(KColumnsBeforeDays) + "start julian day" + clock + ",end julian day" +
           clock + ",marks";
}

double UtOffsetDays(const TListingSource* source) {
    return source != nullptr && source->Chart ? source->Chart->UtOffsetDays : 0.0;
}

} // namespace

std::string ListingCsv(const TExportListing& listing) {
    std::string csv = listing.Source != nullptr ? SourceBlock(*listing.Source) : std::string();
    csv += ColumnHeader(listing.Source);
    csv += "\r\n";
    // Taken off the two Julian Days only; start date and time stay on the local clock. At UT+01:00
    // the offset is 1/24, so 2451545.0 is written as 2451544.958333.
    const double offset = UtOffsetDays(listing.Source);
    for (std::size_t n = 0; n < listing.Entries.size(); ++n) {
        const TListingEntry& entry = listing.Entries[n];
        const bool timed = entry.Level >= 3;
        AppendRow(csv,
                  {std::string(listing.Name), std::to_string(entry.Level),
                   std::string(FormatSignNames(entry.Sign, TSignNameStyle::Long)),
                   std::to_string(SignIndex(entry.Sign) + 1), IsoDateText(EntryCivilDate(entry)),
                   IsJulianCalendarDate(entry) ? "Julian" : "Gregorian",
                   timed ? IsoTimeText(entry) : "", JulianDayText(entry.JulianDay - offset),
                   JulianDayText(listing.Ends[n] - offset), MarksText(listing.Marks[n])});
    }
    return csv;
}
