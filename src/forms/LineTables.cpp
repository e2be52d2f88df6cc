#include "forms/LineTables.h"

double LineJulianDays[LineTableCapacity] = {};
int32_t LineSigns[LineTableCapacity] = {};
