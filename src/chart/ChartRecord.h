#pragma once
// A chart as the collection keeps it: everything the chart window shows, in the
// forms the window reads back unchanged.
//
// Conventions
//   The date is a date of the program's calendar (Julian before the 1582 reform,
//   Gregorian from it), the time of day local, as a fraction of a day of whole
//   milliseconds (what the time reader gives). The zone is a zone choice of the
//   window: an IANA name, "Universal Time", "Local mean time", or a fixed offset
//   named by FixedZoneName. Latitude and longitude are kept both as typed (the
//   window shows that text again) and as the degrees read from it. The zodiac and
//   the Lot are kept by their captions, so that a longer list of choices still finds
//   them. JulianDayUT is the moment the chart is cast for. Sex is what the chart
//   is of (ChartSex.h).
//   Times of creation and change are milliseconds since 1970-01-01 UTC.

#include "chart/ChartSex.h"

#include <cstdint>
#include <string>

inline constexpr const char* DefaultZodiac = "Tropical";
inline constexpr const char* DefaultLot = "Fortune";

struct TChartRecord {
    int64_t Id = 0; // 0 until stored
    std::string Name;
    TChartSex Sex = TChartSex::Unknown;
    int32_t Year = 2000;
    int32_t Month = 1;
    int32_t Day = 1;
    double TimeOfDay = 0.0;
    std::string Zone = "Universal Time";
    std::string LatitudeText;
    std::string LongitudeText;
    double Latitude = 0.0;
    double Longitude = 0.0;
    std::string Place;
    std::string Zodiac = DefaultZodiac;
    std::string Lot = DefaultLot;
    std::string Notes;
    std::string Source;
    double JulianDayUT = 0.0;
    int64_t CreatedMs = 0;
    int64_t ChangedMs = 0;

    bool operator==(const TChartRecord&) const = default;
};
