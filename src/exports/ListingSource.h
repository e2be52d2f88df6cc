#pragma once
// What a listing was computed from, as every saved file names it: the chart (or a
// start chosen by hand), the zodiac, the year type and the bond option.

#include "chart/Chart.h"
#include "periods/Chronocrators.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The chart a listing was started from.
struct TSourceChart {
    // The birth's local date (of the program's calendar) and time of day.
    int32_t Year = 2000;
    int32_t Month = 1;
    int32_t Day = 1;
    double TimeOfDay = 0.0;
    // The zone as chosen, and the birth clock's offset from UT in days.
    std::string Zone;
    double UtOffsetDays = 0.0;
    std::string Place;
    double Latitude = 0.0;
    double Longitude = 0.0;
    TZodiac Zodiac = TZodiac::Tropical;
    // The Lot (a TLot index) and its sign (0 = Aries).
    int32_t Lot = 0;
    int32_t LotSign = 0;
};

struct TListingSource {
    std::string Name; // UTF-8, as the listing's header shows it
    std::optional<TSourceChart> Chart;
    int32_t StartSign = 0;
    TYearType YearType = TYearType::Modern;
    bool LooseBondAlways = true;
};

// The name events and file names carry: empty for the default "Time Lords" or a
// blank name.
std::string PersonName(const TListingSource& source);

// The lines a saved file begins with ("Chart: ...", "Born: ...", ...).
std::vector<std::string> SourceLines(const TListingSource& source);

// The same in one line, for a picture's title: the lines joined by "; ".
std::string SourceTitle(const TListingSource& source);

// "UT+01:00"-like text of an offset in days, to the minute.
std::string UtOffsetText(double offsetDays);
