#pragma once
// A listing as an iCalendar file (RFC 5545): one VEVENT per period, CRLF line ends,
// content lines folded at 75 octets (never inside a UTF-8 character).
//
//   levels 1 and 2   all-day events: DTSTART and DTEND are dates (DTEND the day the
//                    next period begins, at least the day after DTSTART)
//   levels 3 and 4   date-times: in UTC for a listing from a chart (its birth
//                    clock's offset taken off, to the second), else floating local
//                    date-times, as the listing's times are local
// Dates are in the Gregorian calendar that iCalendar uses: a period before the
// reform keeps its true day under its Gregorian date. A major line is also its
// first sub period's start; that sub period gets an event of its own. Periods whose
// Gregorian year lies outside 1..9999 cannot be written and are left out.
// SUMMARY reads "Leo sub period (L2) — Time Lords"; DESCRIPTION holds the marks;
// the calendar's name (X-WR-CALNAME) is the listing's name. With a source, the
// summary names the person instead ("Leo sub period (L2) — Albert Einstein", nothing
// after the level for the default or an empty name), and the calendar's DESCRIPTION
// (and X-WR-CALDESC) holds what the listing was computed from. UIDs are made of the
// level, sign, start and end, so that saving a listing again gives the same events.

#include "exports/ExportListing.h"

#include <string>
#include <string_view>

// stamp: the DTSTAMP value, the moment of saving in UTC ("YYYYMMDDTHHMMSSZ").
std::string ListingICalendar(const TExportListing& listing, std::string_view stamp);

// A TEXT value with backslash, semicolon, comma and line breaks escaped.
std::string ICalendarText(std::string_view text);
// A content line folded at 75 octets, ending with CRLF.
std::string FoldedLine(std::string_view line);
