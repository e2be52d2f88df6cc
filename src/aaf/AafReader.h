#pragma once
// Reading charts from an AAF file (the astrological exchange format).
//
// A record is an #A93 chunk (name, first name, type, date, time, place, country)
// with the chunks after it up to the next #A93: #B93 (Julian Day in Universal
// Time, latitude, longitude, zone offset, summer-time flag), #COM (notes), #SRC
// (source). Comments (#:) and every other chunk (#ZNAM, #VIA, #ATTRB, #LPOS, a
// #SUB horoscope with its chunks, ...) are skipped. "*" is unknown anywhere.
//
// A chart takes "Name, First name" (the name alone without a first name), its sex
// from the type (ReadAafSex; a type it does not know is unknown, with a notice), the
// place as "Place, Country", the tropical zodiac and Fortune. Its zone is local
// mean time for the local mean time flag, else the fixed offset of zone and
// summer time (Universal Time for zero), else the offset the Julian Day gives
// against the date and time. Where the Julian Day disagrees with date, time and
// offset by more than a second it holds: the local time becomes the Julian Day's,
// and a notice says so. Without date or time the Julian Day gives them.
//
// A record that breaks the format, or leaves the moment or the place unknown, is
// bad: skipped whole, with its line and the reason. So is an #A93 with other than
// seven fields (the type may not be left out, nor ":" replaced by "." in the time),
// a record with a second #B93 of its own, and a #B93 or #COM before any #A93 (one
// bad record for it and the chunks after it up to the first #A93).

#include "chart/ChartRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TAafMessage {
    int32_t Line = 0;
    std::string Reason;
    // "line 212: latitude 95n00 is outside -90..90"
    std::string Text() const;
};

struct TAafReading {
    std::vector<TChartRecord> Charts;
    // The line of each chart's #A93.
    std::vector<int32_t> ChartLines;
    std::vector<TAafMessage> BadRecords;
    std::vector<TAafMessage> Notices;
};

TAafReading ReadAaf(std::string_view file);
