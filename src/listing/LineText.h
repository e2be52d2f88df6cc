#pragma once
// The texts of the listings' lines: the only place where they are made.
//
//   major line     sign + " major and sub begin " + date
//   sub line       8 spaces + sign + " sub begins " + date
//   level-3 line   sign + " L3 begins " + date + ", " + time
//   level-4 line   5 spaces + sign + " L4 begins " + date + ", " + time
// The date is made of the year, month and day number (the day with its fraction cut
// off) as plain integers joined by "/"; the time is the day's fraction written by
// FormatDateTime's "hh:mm am/pm". Texts are ASCII but for the name of a header, which
// is UTF-8 as given.

#include "listing/ListingEntry.h"
#include "rtl/FormatSettings.h"

#include <array>
#include <string>
#include <string_view>

// In the order of the date style radio group's items.
enum class TDateStyle : int32_t { European = 0, American = 1, Scientific = 2 };
// In the order of the sign-name style radio group's items.
enum class TSignNameStyle : int32_t { Short = 0, Long = 1 };

struct TLineStyle {
    TDateStyle Dates = TDateStyle::American;
    TSignNameStyle SignNames = TSignNameStyle::Long;
};

// day/month/year, month/day/year or year/month/day. Throws EInvalidOp when the day
// lies outside the 32-bit range.
std::string FormatDateStyle(const TCalendarDate& date, TDateStyle style);
// "Ar" or "Aries" for any sign number.
std::string_view FormatSignNames(int32_t sign, TSignNameStyle style);
// A period's start as the lines of its level print it: the date, and for levels 3
// and 4 ", " and the time.
std::string StartText(int32_t level, const TCalendarDate& date, TDateStyle style,
                      const TFormatSettings& settings = FormatSettings());
// The line of the entry at its level.
std::string LineText(const TListingEntry& entry, const TLineStyle& style,
                     const TFormatSettings& settings = FormatSettings());

// The header lines of the main listing and of the level 3 and 4 listing.
std::array<std::string, KHeaderLineCount> MainHeaderLines(std::string_view name);
std::array<std::string, KHeaderLineCount> SubHeaderLines(std::string_view name);
