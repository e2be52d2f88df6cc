// Feeds arbitrary texts to StrToTime under a few regional settings: a text either
// reads as a time of day in [0, 1), which TimeToStr writes back to the same value,
// or fails with the conversion error.

#include "rtl/Errors.h"
#include "rtl/TimeFormat.h"
#include "rtl/TimeText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

TFormatSettings Variant(uint8_t selector) {
    TFormatSettings settings;
    if (selector & 1) {
        settings.TimeSeparator = '.';
    }
    if (selector & 2) {
        settings.TimeAMString = "a.m.";
        settings.TimePMString = "p.m.";
    }
    if (selector & 4) {
        settings.TimeAMString.clear();
        settings.TimePMString.clear();
    }
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const TFormatSettings settings = Variant(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const double time = StrToTime(text, settings);
        if (!(time >= 0.0 && time < 1.0) ||
            StrToTime(TimeToStr(time, settings), settings) != time) {
            std::abort();
        }
    } catch (const EConvertError&) {
    }
    return 0;
}
