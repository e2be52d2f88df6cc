#pragma once
// What the table cases of the run-time library's tests print as: their fields
// in words, so that test listings (ctest -N) and failure messages read as text
// instead of raw bytes.

#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

// A text in quotes, its unprintable characters escaped.
inline std::string Shown(const std::string& text) {
    return testing::PrintToString(text);
}

// Every digit an 80-bit value has.
inline std::string Shown(long double value) {
    std::ostringstream out;
    out << std::setprecision(21) << value;
    return out.str();
}

// Every digit a double has.
inline std::string Shown(double value) {
    std::ostringstream out;
    out << std::setprecision(17) << value;
    return out.str();
}

inline std::string Shown(const TFormatSettings& settings) {
    return "separators '" + std::string(1, settings.DecimalSeparator) + "' '" +
           std::string(1, settings.TimeSeparator) + "', " + Shown(settings.LongTimeFormat) + ", " +
           Shown(settings.TimeAMString) + "/" + Shown(settings.TimePMString);
}
