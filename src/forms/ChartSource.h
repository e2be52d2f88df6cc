#pragma once
// What a chart handed on by a chart window's "&Use" gives the heading of a file or
// printout: its birth, place, zodiac and Lot, and a listing's whole source with the
// settings it is counted in.

#include "exports/ListingSource.h"
#include "forms/ToolContext.h"

TSourceChart SourceChartOf(const TUsedChart& used);

// The chart's name and data, its Lot's sign as the start, and settings' year type
// and bond option.
TListingSource ChartListingSource(const TUsedChart& used, const TListingSettings& settings);
