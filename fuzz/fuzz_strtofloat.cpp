// Feeds arbitrary texts to StrToFloat with either decimal separator: a text either
// reads as a finite number, which then formats again, or fails with the conversion error.

#include "rtl/Errors.h"
#include "rtl/FloatText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    TFormatSettings settings;
    settings.DecimalSeparator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const long double value = StrToFloat(text, settings);
        if (!std::isfinite(value) || FloatToStr(value, settings).empty() ||
            FloatToStr(static_cast<double>(value), settings).empty()) {
            std::abort();
        }
    } catch (const EConvertError&) {
    }
    return 0;
}
