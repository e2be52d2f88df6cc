#pragma once
// The run-time library's text conversions in one include: whole numbers here,
// floating-point numbers, times of day and time formats from their own units.

#include "rtl/FloatText.h"
#include "rtl/FormatSettings.h"
#include "rtl/TimeFormat.h"
#include "rtl/TimeText.h"

#include <cstdint>
#include <string>

// Returns: the plain decimal text, "-" before a negative number, no blanks.
std::string IntToStr(int32_t value);
