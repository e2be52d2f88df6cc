#pragma once
// The Swiss Ephemeris calls the chart makes, reached through the ephemeris module
// (rtl/Modules.h), so that the program links the library only once a chart is cast.

#include <swephexp.h>

struct TEphemeris {
    decltype(&swe_deltat_ex) DeltaT;
    decltype(&swe_calc_ut) CalcUT;
    decltype(&swe_houses_ex) HousesEx;
    decltype(&swe_azalt) AzAlt;
    decltype(&swe_get_ayanamsa_ex_ut) AyanamsaExUT;
    decltype(&swe_set_sid_mode) SetSiderealMode;
};

// The library's calls, the module loaded at the first use. Throws EModuleError.
const TEphemeris& Ephemeris();
