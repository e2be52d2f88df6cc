#include "chart/ChartRecord.h"

const char* const DefaultZodiac = "Tropical";
const char* const DefaultLot = "Fortune";
