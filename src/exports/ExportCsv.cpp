#include "exports/ExportCsv.h"

#include "listing/LineText.h"
#include "periods/Chronocrators.h"

#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view KCsvHeader = "name,level,sign,sign number,start date,calendar,"
                                        "start time,start julian day,end julian day,marks";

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

std::string ListingCsv(const TExportListing& listing) {
    std::string csv(KCsvHeader);
    csv += "\r\n";
    for (std::size_t n = 0; n < listing.Entries.size(); ++n) {
        const TListingEntry& entry = listing.Entries[n];
        const bool timed = entry.Level >= 3;
        AppendRow(csv,
                  {std::string(listing.Name), std::to_string(entry.Level),
                   std::string(FormatSignNames(entry.Sign, TSignNameStyle::Long)),
                   std::to_string(SignIndex(entry.Sign) + 1), IsoDateText(EntryCivilDate(entry)),
                   IsJulianCalendarDate(entry) ? "Julian" : "Gregorian",
                   timed ? IsoTimeText(entry) : "", JulianDayText(entry.JulianDay),
                   JulianDayText(listing.Ends[n]), MarksText(listing.Marks[n])});
    }
    return csv;
}
