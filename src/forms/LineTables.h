#pragma once
// The per-line record of the main listing. Entry n belongs to data line n of the
// listing, which is list line n + 3 (lines 0 to 2 are the header). Zero at
// start; each listing rewrites them from entry 0 and never beyond the capacity;
// entries past its last data line keep older values and are never read.

#include <cstdint>

constexpr int32_t LineTableCapacity = 2600;

// Start Julian Day of the sub period that begins on the line (a major line holds
// the major's start, which is also its first sub period's).
extern double LineJulianDays[LineTableCapacity];
// Sign number of that sub period, not reduced modulo 12.
extern int32_t LineSigns[LineTableCapacity];
