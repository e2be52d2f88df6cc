// Feeds arbitrary texts to the latitude and longitude readers with either decimal
// separator: a text either reads as a value within its range, whose degrees and
// minutes read back within half a minute, or fails with the conversion error.

#include "chart/Coordinates.h"
#include "rtl/Errors.h"
#include "rtl/FormatSettings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool latitude, const std::string& text) {
    const double limit = latitude ? 90.0 : 180.0;
    try {
        const double value = latitude ? ReadLatitude(text) : ReadLongitude(text);
        const std::string shown = latitude ? LatitudeText(value) : LongitudeText(value);
        const double again = latitude ? ReadLatitude(shown) : ReadLongitude(shown);
        if (!(std::fabs(value) <= limit) || std::fabs(again - value) > 0.5 / 60.0 + 1e-9) {
            std::abort();
        }
    } catch (const EConvertError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    FormatSettings().DecimalSeparator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Check((data[0] & 2) != 0, text);
    return 0;
}
