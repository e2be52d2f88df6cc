#pragma once
// Truncation toward zero into a signed 32-bit integer, as the calculations use it.

#include "rtl/Errors.h"

#include <cstdint>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace TruncDetail {

// A plain conversion of an extended value switches the x87 rounding mode twice,
// which costs more than the whole rest of a date conversion. SSE3's fisttp
// truncates without that; every x86-64 processor of the last twenty years has
// it, and the earliest ones take the exact path below instead. The processor is
// asked once, on the first truncation, with the one query that tells: under a
// hypervisor each query traps, and the compiler's full feature scan would run
// a dozen of them at every start of the program.
inline bool HasFisttp() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool has = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        __cpuid(1, eax, ebx, ecx, edx);
        return (ecx & bit_SSE3) != 0;
    }();
    return has;
#else
    return false;
#endif
}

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
    if (HasFisttp()) {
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
