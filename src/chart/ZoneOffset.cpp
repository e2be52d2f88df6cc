/*
 * Writes an offset in seconds as a zone name and reads such a name back. The reader checks the
 * length and the separators first, then each field through TwoDigits, whose -1 marks a bad one.
 */
#include "chart/ZoneOffset.h"

#include <cstdio>
#include <cstdlib>

std::string FixedZoneName(int32_t offsetSeconds) {
    // The sign is kept apart from the digits, since zero hours could not carry it: -715 seconds is
    // 0 hours, 11 minutes and 55 seconds, "UTC-00:11:55".
    const int32_t magnitude = std::abs(offsetSeconds);
    char text[32];
    const char sign = offsetSeconds < 0 ? '-' : '+';
    if (magnitude % 60 == 0) {
        std::snprintf(text, sizeof text, "UTC%c%02d:%02d", sign, magnitude / 3600,
                      magnitude / 60 % 60);
    } else {
        std::snprintf(text, sizeof text, "UTC%c%02d:%02d:%02d", sign, magnitude / 3600,
                      magnitude / 60 % 60, magnitude % 60);
    }
    return text;
}

namespace {

// Two digits at text[at], below limit; -1 otherwise.
int32_t TwoDigits(const std::string& text, size_t at, int32_t limit) {
    if (at + 2 > text.size() || text[at] < '0' || text[at] > '9' || text[at + 1] < '0' ||
        text[at + 1] > '9') {
        return -1;
    }
    const int32_t value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return value < limit ? value : -1;
}

} // namespace

std::optional<int32_t> ReadFixedZoneName(const std::string& name) {
    // "UTC+hh:mm" or "UTC+hh:mm:ss".
    if ((name.size() != 9 && name.size() != 12) || name.compare(0, 3, "UTC") != 0 ||
        (name[3] != '+' && name[3] != '-') || name[6] != ':' ||
        (name.size() == 12 && name[9] != ':')) {
        return std::nullopt;
    }
    // These limits keep the magnitude within 23:59:59, that is 86399 seconds.
    const int32_t hours = TwoDigits(name, 4, 24);
    const int32_t minutes = TwoDigits(name, 7, 60);
    const int32_t seconds = name.size() == 12 ? TwoDigits(name, 10, 60) : 0;
    // A written-out ":00" for the seconds is refused, since FixedZoneName leaves zero seconds off.
    if (hours < 0 || minutes < 0 || seconds < 0 || (name.size() == 12 && seconds == 0)) {
        return std::nullopt;
    }
    const int32_t magnitude = hours * 3600 + minutes * 60 + seconds;
    return name[3] == '-' ? -magnitude : magnitude;
}
