#pragma once
// Format settings the time tests share: separators and designators of a few locales.

#include "rtl/FormatSettings.h"

#include <string>
#include <utility>

inline TFormatSettings TimeSettings(char separator, std::string am = "AM", std::string pm = "PM") {
    TFormatSettings settings;
    settings.TimeSeparator = separator;
    settings.TimeAMString = std::move(am);
    settings.TimePMString = std::move(pm);
    return settings;
}

inline const TFormatSettings KColon = TimeSettings(':');
inline const TFormatSettings KDot = TimeSettings('.');
inline const TFormatSettings KGerman = TimeSettings(':', "vorm.", "nachm.");
