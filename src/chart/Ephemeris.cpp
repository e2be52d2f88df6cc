/*
 * Fetches the module's table of calls once and keeps the reference.
 */
#include "chart/Ephemeris.h"

#include "rtl/Modules.h"

const TEphemeris& Ephemeris() {
    static const TEphemeris& ephemeris = ModuleInterface<TEphemeris>("ephemeris");
    return ephemeris;
}
