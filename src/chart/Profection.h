#pragma once
// The annual profection: the Ascendant's sign moves on one sign for each year the
// native has completed, and the lord of the year is the lord of that sign by
// domicile (after Vettius Valens, Anthology IV, and Ptolemy, Tetrabiblos IV.10).
//
// Conventions
//   Dates are dates of the program's calendar (Julian before the 1582 reform,
//   Gregorian from it) with the local time of day as a fraction of a day, both in the
//   chart's zone. A year is completed at the birthday's date and time (to the
//   millisecond); one born on
//   29 February completes a year in a common year once 28 February is over.

#include "chart/Bodies.h"

#include <cstdint>
#include <optional>
#include <string>

struct TLocalMoment {
    int32_t Year = 2000;
    int32_t Month = 1;
    int32_t Day = 1;
    double TimeOfDay = 0.0;
};

// The local moment of a Julian Day of the program's calendar.
TLocalMoment LocalMomentOf(double localJulianDay);

// The years completed from birth to moment; -1 before the birth.
int32_t CompletedYears(const TLocalMoment& birth, const TLocalMoment& moment);

struct TProfection {
    int32_t Age;
    int32_t Sign; // 0..11
    TBody Lord;
};

// The profection of moment; none before the birth.
std::optional<TProfection> AnnualProfection(const TLocalMoment& birth, int32_t ascendantSign,
                                            const TLocalMoment& moment);

// "Profection: age 42, Capricorn; lord of the year Saturn".
std::string ProfectionText(const TProfection& profection);
