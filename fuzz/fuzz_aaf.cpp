// Reads arbitrary bytes as an AAF file: every chart read lies within the ranges a
// chart may take, every bad record names a line of the file, and the charts read
// are written and read again as the same number of charts, none of them bad.

#include "aaf/AafReader.h"
#include "aaf/AafWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool InRange(const TChartRecord& chart) {
    return chart.Latitude >= -90.0 && chart.Latitude <= 90.0 && chart.Longitude >= -180.0 &&
           chart.Longitude <= 180.0 && chart.Year >= -4712 && chart.Year <= 10000 &&
           chart.Month >= 1 && chart.Month <= 12 && chart.Day >= 1 && chart.Day <= 31 &&
           chart.TimeOfDay >= 0.0 && chart.TimeOfDay < 1.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks a variant in the other targets; the file is the rest.
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    const TAafReading read = ReadAaf(file);
    for (const TChartRecord& chart : read.Charts) {
        if (!InRange(chart)) {
            std::abort();
        }
    }
    for (const TAafMessage& bad : read.BadRecords) {
        if (bad.Line < 1) {
            std::abort();
        }
    }
    const TAafReading again = ReadAaf(WriteAaf(read.Charts).Text);
    if (again.Charts.size() != read.Charts.size() || !again.BadRecords.empty()) {
        std::abort();
    }
    return 0;
}
