/*
 * Turns a 32-bit whole number into decimal text through std::to_string.
 */
#include "rtl/SysUtils.h"

std::string IntToStr(int32_t value) {
    return std::to_string(value);
}
