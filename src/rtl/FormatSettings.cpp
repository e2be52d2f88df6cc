#include "rtl/FormatSettings.h"

TFormatSettings& FormatSettings() {
    static TFormatSettings current;
    return current;
}
