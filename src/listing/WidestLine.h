#pragma once
// The widest line the formats can produce at given levels, in some font: what a list
// must make room for so that no line of a listing is ever cut.

#include "listing/LineText.h"

#include <functional>
#include <string>
#include <vector>

// The width of a text in the font in question (any unit, wider is more).
using TTextWidth = std::function<double(const std::string& text)>;

// Every piece of a line takes its widest value by width (sign name, day, month, a
// year of the most digits with a minus sign, hour, minute, am/pm); the lines of each
// level, sign-name style and date style are then put together by LineText, and the
// widest of them is returned.
std::string WidestLine(const std::vector<int32_t>& levels, const TTextWidth& width,
                       const TFormatSettings& settings = FormatSettings());
