// The ephemeris module: the library's own functions, in the table the chart calls.
#include "chart/Ephemeris.h"

extern "C" __attribute__((visibility("default"))) const TEphemeris* OrvanelModule_ephemeris() {
    static const TEphemeris ephemeris{swe_deltat_ex,          swe_calc_ut,
                                      swe_houses_ex,          swe_azalt,
                                      swe_get_ayanamsa_ex_ut, swe_set_sid_mode};
    return &ephemeris;
}
