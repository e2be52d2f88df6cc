#pragma once
// A listing as CSV (RFC 4180): UTF-8, CRLF line ends, a header row, then one row per
// line of the listing. Fields holding a comma, a double quote or a line break are
// quoted, their quotes doubled. A field that a spreadsheet would read as a formula
// (one beginning with =, +, -, @, a tab or a carriage return; negative years and
// Julian Days among them) is written with a single quote in front.
//
// Columns: name, level (1-4), sign (long name), sign number (1-12, Aries = 1, the
// sign itself however far the count has run), start date (ISO 8601, astronomical
// year), calendar ("Julian" or "Gregorian", that of the start date), start time
// (HH:MM:SS, levels 3 and 4 only), start Julian Day and end Julian Day (6 decimals),
// marks.
//
// With a source, the file begins with a block of rows of one field each ("# Chart:
// ..."), what the listing was computed from, ended by an empty row; the Julian Days
// are then in UT for a listing from a chart (the birth clock's offset taken off), the
// local clock's otherwise, and their columns' names say which.

#include "exports/ExportListing.h"

#include <string>
#include <string_view>

std::string ListingCsv(const TExportListing& listing);

// One field as written: quoted where needed, guarded against formulas.
std::string CsvField(std::string_view text);
