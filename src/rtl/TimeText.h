#pragma once
// Reading a time of day typed as text.

#include "rtl/FormatSettings.h"

#include <string>

// Reads an hour, optionally followed by minutes and then seconds, separated by the
// settings' TimeSeparator, with an optional designator before or after: the
// settings' TimeAMString/TimePMString or "AM"/"PM", ASCII case ignored (the longest
// one that matches wins). With a designator the hour must be 1..12 (12 AM is 0h,
// 12 PM is 12h); without one it must be below 24; minutes and seconds below 60.
// Blanks around and between the parts are skipped; nothing else may follow.
// "12" reads as 12:00:00.
// Returns: the fraction of a day, milliseconds of the day / 86400000, in [0, 1).
// Throws EConvertError "'<text>' is not a valid time" otherwise (empty text too).
double StrToTime(const std::string& text, const TFormatSettings& settings = FormatSettings());
