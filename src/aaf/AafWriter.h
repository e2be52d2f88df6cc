#pragma once
// Writing charts as an AAF file: UTF-8, CRLF line ends, a blank line before each
// record; #A93 and #B93 always, #COM for notes and #SRC for a source.
//
// The name splits at its first ", " into name and first name; the place at its
// last ", " into place and country; the sex is the type's letter ("*" unknown).
// Dates carry their calendar's letter ("j" before the 1582 reform, "g" from it);
// times, coordinates and offsets are written to the second. The zone is written as its offset at
// the chart's moment with summer-time flag 0 (an IANA zone's summer time is inside that offset),
// "m" for local mean time. The zodiac and the Lot are not written.
//
// A field cannot hold a comma, nor begin with "#", nor break a line, nor begin or
// end with white space (the reader trims it): each such character becomes ";" (a
// line break " ", white space around the field is left out), and every field so
// changed counts, once, and once for each kind of change it had. Notes keep their
// commas and their lines, one continuation line each: a note line that begins with
// "#" begins with ";" instead, white space around a line and empty lines are left
// out, and the notes so changed count as one field.

#include "chart/ChartRecord.h"

#include <cstdint>
#include <string>
#include <vector>

struct TAafWriting {
    std::string Text;
    int32_t ChangedFields = 0;
    // The fields that had each kind of change.
    int32_t LineBreaks = 0;
    int32_t Spaces = 0;
    int32_t Commas = 0;
    int32_t LeadingHashes = 0;
};

TAafWriting WriteAaf(const std::vector<TChartRecord>& charts);

// What the writing changed, for the user: "3 fields changed, as AAF cannot hold
// them: line breaks in 1, leading or trailing spaces in 1, commas in 2"; empty when
// nothing was changed.
std::string AafChangesText(const TAafWriting& writing);
