#pragma once
// What the tests of the saved formats share: a listing with all it takes to save
// it, a name that needs every kind of quoting, and the lines a command prints.

#include "calendar/DateTime.h"
#include "exports/ExportListing.h"
#include "listing/EntryDate.h"
#include "listing/Listing.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

inline const std::string KOddName = "=Smith, \"Jo\"; a\\b \xC3\x85sa \xC3\xBC";

// A listing with all it takes to save it.
struct TSavedListing {
    std::vector<TListingEntry> Entries;
    std::vector<double> Ends;
    std::vector<TPeriodMarks> Marks;
    TCalendarDate EndDate;
    TMarkBasis Basis;

    TExportListing View(const std::string& name) const {
        return {name, Entries, Ends, Marks, EndDate, Basis};
    }
};

inline TSavedListing CancerValens(double start, int32_t majors) {
    TSavedListing saved;
    TChronocrator chronocrator;
    TDate converter;
    const TMajorWalk walk{start, 3, TYearType::Valens, majors, true, 2600};
    ListMajorPeriods(chronocrator, converter, walk, saved.Entries);
    const double end = MajorListingEnd(chronocrator, walk, saved.Entries.size());
    saved.Ends = PeriodEnds(saved.Entries, end);
    saved.Basis = {3, saved.Entries[2].JulianDay};
    saved.Marks = ListingMarks(saved.Entries, saved.Ends, saved.Basis);
    saved.EndDate = CalendarDateOf(end, converter);
    return saved;
}

// The level 3 and 4 periods of a line of a listing, with all it takes to save them.
inline TSavedListing SubPeriodsOf(const TSavedListing& listing, std::size_t line) {
    TSavedListing saved;
    TChronocrator chronocrator;
    TDate converter;
    const double end =
        ListSubPeriods(chronocrator, converter, TYearType::Valens, listing.Entries[line].JulianDay,
                       listing.Entries[line].Sign, saved.Entries);
    saved.Ends = PeriodEnds(saved.Entries, end);
    saved.Marks = ListingMarks(saved.Entries, saved.Ends, {3, 0.0});
    saved.EndDate = CalendarDateOf(end, converter);
    return saved;
}

// The lines a command prints.
inline std::vector<std::string> OutputOf(const std::string& command) {
    std::vector<std::string> lines;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return lines;
    }
    std::string line;
    for (int c = std::fgetc(pipe.get()); c != EOF; c = std::fgetc(pipe.get())) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    return lines;
}

inline std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(line);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}
