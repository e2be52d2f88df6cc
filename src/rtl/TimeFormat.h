#pragma once
// Writing the time of day of a date-time value by a format.

#include "rtl/Clock.h"
#include "rtl/FormatSettings.h"

#include <string>

// Writes the value by format. The time of day is the fraction of |value| in whole
// milliseconds, rounded to nearest (ties to even), modulo one day; hours, minutes
// and seconds are its whole parts, never rounded up.
// Tokens, ASCII case ignored:
// (the doubled letter writes two digits, zzz three)
//   h, hh     hour, on the 12-hour clock when the format has an am/pm token
//   n, nn     minute; m, mm minute right after an hour token (literals between do not
//             count), otherwise the month of the value's date
//   s, ss     second;  z, zzz  millisecond
//   am/pm     "am" or "pm"; a/p "a" or "p"; each letter in the case of the token's letter
//   ampm      the settings' TimeAMString or TimePMString
//   :         the settings' TimeSeparator
//   '...' "..." the text inside, literally (an unclosed quote runs to the end)
// Any other character is written as it is. A longer run of one letter reads as its
// longest token ("hhh" as "hh", "zz" as "z").
// Throws EInvalidOp for a NaN or infinite value; a month token also throws it where
// DecodeDate does.
std::string FormatDateTime(const std::string& format, TDateTime value,
                           const TFormatSettings& settings = FormatSettings());

// Returns FormatDateTime(settings.LongTimeFormat, value, settings).
// The text reads back through StrToTime under the same settings, to the same whole
// second, when LongTimeFormat writes the hour, then minutes, then seconds, with ":"
// between them, blanks at most besides, and at most one "am/pm" or "ampm" token
// before or after the three. The platform layer must therefore keep out of
// LongTimeFormat: "a/p" (one letter is no designator), "z" (milliseconds are not
// read), quoted or other literal text, another order of the fields, and "ampm" while
// TimeAMString or TimePMString is empty, starts with a blank or a digit, or equals
// the other one regardless of ASCII case. Without seconds (or minutes) the text
// reads back to the minute (or the hour).
std::string TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
