#pragma once
// The run-time library's format settings from a Qt locale.
//  - DecimalSeparator: the locale's decimal point when it is one ASCII character
//    other than a digit, sign, blank or "E"; else ".".
//  - TimeSeparator: the character after the hour in the locale's long time format
//    when it is ASCII punctuation; else ":".
//  - LongTimeFormat: hour (one or two digits as the locale writes it), then
//    "nn" and "ss" with the time separator, and "ampm" where the locale puts its
//    AM/PM designator (before or after, with or without a blank); no time zone and
//    no milliseconds, so that TimeToStr output always reads back with StrToTime.
//    The 12-hour clock is kept only when the designators are usable (non-empty,
//    different, not starting with a digit).
//  - TimeAMString/TimePMString: the locale's designators, UTF-8.
// The C (POSIX) locale keeps the defaults: ".", ":", "h:nn:ss", "AM", "PM".

#include "rtl/FormatSettings.h"

#include <QLocale>

TFormatSettings FormatSettingsFor(const QLocale& locale);
// The decimal separator from numbers, the time settings from times.
TFormatSettings FormatSettingsFor(const QLocale& numbers, const QLocale& times);
// The settings of the system: each from its own category's locale (LC_NUMERIC
// for the decimal separator, LC_TIME for the time settings, each overridden by
// LC_ALL and falling back to LANG).
TFormatSettings SystemFormatSettings();
