#pragma once
// Truncation toward zero into a signed 32-bit integer, as the calculations use it.

#include "rtl/Errors.h"

#include <cstdint>

namespace TruncDetail {

// A plain conversion of an extended value switches the x87 rounding mode twice,
// which costs more than the whole rest of a date conversion. SSE3's fisttp
// truncates without that; every x86-64 processor of the last twenty years has
// it, and the earliest ones take the exact path below instead.
inline const bool KHasFisttp = [] {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse3") != 0;
#else
    return false;
#endif
}();

// Both take a value inside the 64-bit range and truncate it toward zero.
#if defined(__x86_64__) || defined(__i386__)
inline int64_t ByFisttp(long double value) {
    int64_t truncated;
    asm("fisttpll %0" : "=m"(truncated) : "t"(value) : "st");
    return truncated;
}
#endif

inline int64_t ByNearestDouble(long double value) {
    // The SSE conversion of the nearest double truncates without a mode switch;
    // the double can only have rounded across an integer by less than one, which
    // the exact comparison in extended takes back.
    int64_t truncated = static_cast<int64_t>(static_cast<double>(value));
    if (value >= 0.0L) {
        truncated -= static_cast<long double>(truncated) > value ? 1 : 0;
    } else {
        truncated += static_cast<long double>(truncated) < value ? 1 : 0;
    }
    return truncated;
}

inline int64_t TruncInRange(long double value) {
#if defined(__x86_64__) || defined(__i386__)
    if (KHasFisttp) {
        return ByFisttp(value);
    }
#endif
    return ByNearestDouble(value);
}

} // namespace TruncDetail

// Takes: any extended value. Returns: the value truncated toward zero.
// Throws EInvalidOp ("Invalid floating point operation") when the truncated value
// lies outside -2147483648..2147483647, and for NaN.
inline int32_t Trunc(long double value) {
    if (!(value > -2147483649.0L && value < 2147483648.0L)) {
        throw EInvalidOp();
    }
    return static_cast<int32_t>(TruncDetail::TruncInRange(value));
}
