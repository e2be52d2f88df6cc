#pragma once
// The regional settings that the text conversions of numbers and times follow.
// One program-wide instance is current; the platform layer fills it from the
// system locale at start-up, and every conversion takes it as its default.

#include <string>

struct TFormatSettings {
    // Separates the whole part from the fraction; never a digit, sign, blank or "E".
    char DecimalSeparator = '.';
    // Written for ":" in time formats and read between hour, minute and second;
    // never a digit or a blank.
    char TimeSeparator = ':';
    // The format TimeToStr writes (tokens as FormatDateTime reads them).
    std::string LongTimeFormat = "h:nn:ss";
    // Designators of the 12-hour clock, UTF-8; written by "ampm", read by StrToTime.
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
};

// Returns: the program-wide current settings, initially the defaults above.
TFormatSettings& FormatSettings();
