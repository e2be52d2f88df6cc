#pragma once
// Truncation toward zero into a signed 32-bit integer, as the calculations use it.

#include "rtl/Errors.h"

#include <cstdint>

// Takes: any extended value. Returns: the value truncated toward zero.
// Throws EInvalidOp ("Invalid floating point operation") when the truncated value
// lies outside -2147483648..2147483647, and for NaN.
inline int32_t Trunc(long double value) {
    if (!(value > -2147483649.0L && value < 2147483648.0L)) {
        throw EInvalidOp();
    }
    return static_cast<int32_t>(value);
}
