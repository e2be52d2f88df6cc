#pragma once
// Reading the fields of the #A93 and #B93 chunks. Each reader takes a field
// without white space around it and throws EAafField with the reason (the field's
// text quoted as written) when the field breaks the format; "*" (unknown) reads
// as nothing where the field may be unknown.

#include "chart/ChartSex.h"
#include "rtl/Errors.h"

#include <cstdint>
#include <optional>
#include <string>

class EAafField : public Exception {
public:
    using Exception::Exception;
};

// The type of an #A93 record: "m" male, "f" or "w" female, "e" an event, "l" a
// country, "o" an organisation (either case); "*" unknown. Nothing for any other
// text, which leaves the chart's sex unknown all the same.
std::optional<TChartSex> ReadAafSex(const std::string& field);
// The field the writer gives a sex: its letter, "*" for unknown.
const char* AafSexField(TChartSex sex);

// A date of the program's calendar.
struct TAafDate {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
};

// "d.m.y", with "g" (Gregorian) or "j" (Julian) after the year to name the
// calendar; without a letter the program's calendar (Julian before the 1582
// reform). Years -4712..10000. Returned as the same day in the program's calendar.
std::optional<TAafDate> ReadAafDate(const std::string& field);

// "h:mm" or "h:mm:ss"; the milliseconds of the day.
std::optional<int32_t> ReadAafTime(const std::string& field);

// A latitude "53n25", "33s52:30" or a longitude "2w55", "151e12:40": degrees, the
// hemisphere letter (either case), minutes and optional seconds. Returns the
// coordinate as the chart window's text ("53°25'N", "33°52'30\"S"); its value is
// what that text reads as.
std::optional<std::string> ReadAafLatitude(const std::string& field);
std::optional<std::string> ReadAafLongitude(const std::string& field);

// A zone offset: hours, an optional "h", "e" or "w" (either case), then optional
// minutes and ":seconds": "1he", "5hw30", "0e21:48", "1hE00". Seconds east of
// Greenwich.
std::optional<int32_t> ReadAafZone(const std::string& field);

// The summer-time flag: 0 or 1 (hours added to the zone offset), or "m" or "L"
// (either case) for local mean time; "*" reads as 0.
struct TAafSummerTime {
    int32_t Hours = 0;
    bool LocalMeanTime = false;
};
TAafSummerTime ReadAafSummerTime(const std::string& field);

// A Julian Day in Universal Time within the years -4712..10000.
std::optional<double> ReadAafJulianDay(const std::string& field);
