#include "aaf/AafFields.h"

#include "calendar/DateTime.h"
#include "chart/Coordinates.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace {

constexpr int32_t FirstYear = -4712;
constexpr int32_t LastYear = 10000;

[[noreturn]] void Fail(const std::string& what, const std::string& field, const char* why) {
    throw EAafField(what + " " + field + " " + why);
}

// Reads an unsigned decimal number at text[at], moving at past it; -1 when there
// is no digit or it is too long to be a field of a date, time or angle.
int32_t Digits(const std::string& text, size_t& at) {
    const size_t start = at;
    int32_t value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        if (at - start >= 6) {
            return -1;
        }
        value = value * 10 + (text[at++] - '0');
    }
    return at == start ? -1 : value;
}

bool Unknown(const std::string& field) {
    return field == "*" || field.empty();
}

struct TSexLetter {
    const char* Letter;
    TChartSex Sex;
};

// The writer's letter of each kind comes first.
constexpr TSexLetter SexLetters[] = {{"m", TChartSex::Male},    {"f", TChartSex::Female},
                                     {"w", TChartSex::Female},  {"e", TChartSex::Event},
                                     {"l", TChartSex::Country}, {"o", TChartSex::Organisation}};

int32_t MonthLength(int32_t year, int32_t month, bool julianRule) {
    static constexpr int32_t Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = julianRule ? year % 4 == 0 : TDate::IsLeapYear(year);
    return Lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

} // namespace

std::optional<TAafDate> ReadAafDate(const std::string& field) {
    if (Unknown(field)) {
        return std::nullopt;
    }
    size_t at = 0;
    const int32_t day = Digits(field, at);
    const bool dot1 = at < field.size() && field[at++] == '.';
    const int32_t month = Digits(field, at);
    const bool dot2 = at < field.size() && field[at++] == '.';
    const bool negative = at < field.size() && field[at] == '-';
    at += negative ? 1 : 0;
    const int32_t number = Digits(field, at);
    const char letter =
        at < field.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(field[at++])))
                          : '\0';
    if (day < 0 || month < 0 || number < 0 || !dot1 || !dot2 || at != field.size() ||
        (letter != '\0' && letter != 'g' && letter != 'j')) {
        Fail("date", field, "is not d.m.y");
    }
    const int32_t year = negative ? -number : number;
    if (year < FirstYear || year > LastYear) {
        Fail("date", field, "is outside the years -4712..10000");
    }
    const bool julianRule =
        letter == 'j' || (letter == '\0' && (year < 1582 || (year == 1582 && month < 10)));
    if (month < 1 || month > 12 || day < 1 || day > MonthLength(year, month, julianRule)) {
        Fail("date", field, "is not a date of the calendar");
    }
    TDate date;
    if (letter == 'j') {
        date.JulianCalendarJD(year, month, day);
    } else if (letter == 'g') {
        date.GregorianCalendarJD(year, month, day);
    } else {
        date.DateToJulian(year, month, day);
    }
    const double julianDay = date.GetJulianDay();
    date.JulianToDate(julianDay);
    // The days the reform left out come back as other dates.
    if (letter == '\0' &&
        (date.GetYear() != year || date.GetMonth() != month || date.GetDayNumber() != day)) {
        Fail("date", field, "is not a date of the calendar");
    }
    return TAafDate{date.GetYear(), date.GetMonth(), date.GetDayNumber()};
}

std::optional<int32_t> ReadAafTime(const std::string& field) {
    if (Unknown(field)) {
        return std::nullopt;
    }
    size_t at = 0;
    const int32_t hours = Digits(field, at);
    const bool colon1 = at < field.size() && field[at++] == ':';
    const int32_t minutes = Digits(field, at);
    int32_t seconds = 0;
    bool colon2 = true;
    if (at < field.size()) {
        colon2 = field[at++] == ':';
        seconds = Digits(field, at);
    }
    if (hours < 0 || !colon1 || minutes < 0 || !colon2 || seconds < 0 || at != field.size()) {
        Fail("time", field, "is not h:mm or h:mm:ss");
    }
    if (hours > 23 || minutes > 59 || seconds > 59) {
        Fail("time", field, "is outside 0:00..23:59:59");
    }
    return ((hours * 60 + minutes) * 60 + seconds) * 1000;
}

namespace {

std::optional<std::string> ReadAngle(const std::string& field, const char* what, char positive,
                                     char negative, int32_t limit) {
    if (Unknown(field)) {
        return std::nullopt;
    }
    size_t at = 0;
    const int32_t degrees = Digits(field, at);
    const char letter =
        at < field.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(field[at++])))
                          : '\0';
    const int32_t minutes = at < field.size() ? Digits(field, at) : 0;
    int32_t seconds = 0;
    bool secondsRead = false;
    if (at < field.size() && field[at] == ':') {
        ++at;
        seconds = Digits(field, at);
        secondsRead = true;
    }
    if (degrees < 0 || (letter != positive && letter != negative) || minutes < 0 || seconds < 0 ||
        at != field.size()) {
        throw EAafField(std::string(what) + " " + field + " is not like " +
                        (positive == 'n' ? "53n25" : "2w55"));
    }
    if (minutes > 59 || seconds > 59) {
        Fail(what, field, "has minutes or seconds above 59");
    }
    // Six digits of degrees are more seconds than an int holds.
    if (int64_t{degrees} * 3600 + minutes * 60 + seconds > int64_t{limit} * 3600) {
        throw EAafField(std::string(what) + " " + field + " is outside -" + std::to_string(limit) +
                        ".." + std::to_string(limit));
    }
    char text[48];
    const char hemisphere = static_cast<char>(std::toupper(letter));
    if (secondsRead) {
        std::snprintf(text, sizeof text, "%d\u00B0%02d'%02d\"%c", degrees, minutes, seconds,
                      hemisphere);
    } else {
        std::snprintf(text, sizeof text, "%d\u00B0%02d'%c", degrees, minutes, hemisphere);
    }
    return std::string(text);
}

} // namespace

std::optional<std::string> ReadAafLatitude(const std::string& field) {
    return ReadAngle(field, "latitude", 'n', 's', 90);
}

std::optional<std::string> ReadAafLongitude(const std::string& field) {
    return ReadAngle(field, "longitude", 'e', 'w', 180);
}

std::optional<int32_t> ReadAafZone(const std::string& field) {
    if (Unknown(field)) {
        return std::nullopt;
    }
    size_t at = 0;
    const int32_t hours = Digits(field, at);
    if (at < field.size() && (field[at] == 'h' || field[at] == 'H')) {
        ++at;
    }
    const char letter =
        at < field.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(field[at++])))
                          : '\0';
    const int32_t minutes = at < field.size() ? Digits(field, at) : 0;
    int32_t seconds = 0;
    if (at < field.size() && field[at] == ':') {
        ++at;
        seconds = Digits(field, at);
    }
    if (hours < 0 || (letter != 'e' && letter != 'w') || minutes < 0 || seconds < 0 ||
        at != field.size()) {
        Fail("zone offset", field, "is not like 1he, 5hw30 or 0e21:48");
    }
    if (minutes > 59 || seconds > 59 || hours > 23) {
        Fail("zone offset", field, "is outside 0..23:59:59 hours");
    }
    const int32_t offset = (hours * 60 + minutes) * 60 + seconds;
    return letter == 'w' ? -offset : offset;
}

TAafSummerTime ReadAafSummerTime(const std::string& field) {
    if (Unknown(field) || field == "0") {
        return {};
    }
    if (field == "1") {
        return {1, false};
    }
    if (field == "m" || field == "M" || field == "l" || field == "L") {
        return {0, true};
    }
    Fail("summer-time flag", field, "is not 0, 1 or a local mean time letter (m, L)");
}

std::optional<double> ReadAafJulianDay(const std::string& field) {
    if (Unknown(field)) {
        return std::nullopt;
    }
    // from_chars reads the C locale's numbers whatever the program's locale is.
    double value = 0.0;
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, value);
    if (error != std::errc() || end != last) {
        Fail("Julian Day", field, "is not a number");
    }
    // 4712 BC January 1 to AD 10000 December 31, the program's years.
    TDate after;
    after.DateToJulian(LastYear + 1, 1, 1);
    if (!(value >= -0.5 && value < after.GetJulianDay())) {
        Fail("Julian Day", field, "is outside the years -4712..10000");
    }
    return value;
}

std::optional<TChartSex> ReadAafSex(const std::string& field) {
    if (Unknown(field)) {
        return TChartSex::Unknown;
    }
    const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
    for (const TSexLetter& known : SexLetters) {
        if (field.size() == 1 && known.Letter[0] == letter) {
            return known.Sex;
        }
    }
    return std::nullopt;
}

const char* AafSexField(TChartSex sex) {
    for (const TSexLetter& known : SexLetters) {
        if (known.Sex == sex) {
            return known.Letter;
        }
    }
    return "*";
}
