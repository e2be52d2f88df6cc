#include "rtl/FloatText.h"

#include "rtl/Errors.h"
#include "rtl/TextScan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string_view>

namespace {

constexpr int KPrecision = 15;
constexpr int KFixedMinExponent = -5;

// Copies the digits at pos to out; returns how many there were.
std::size_t CopyDigits(std::string_view text, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        out += text[pos++];
    }
    return pos - start;
}

// Checks the grammar and rewrites the number with "." as separator, the form
// strtold reads in the "C" locale. Returns an empty text when malformed.
std::string CanonicalNumber(std::string_view text, char separator) {
    std::string out;
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        out += text[pos++];
    }
    std::size_t digits = CopyDigits(text, pos, out);
    if (pos < text.size() && text[pos] == separator) {
        ++pos;
        out += '.';
        digits += CopyDigits(text, pos, out);
    }
    if (digits == 0) {
        return {};
    }
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        out += text[pos++];
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            out += text[pos++];
        }
        if (CopyDigits(text, pos, out) == 0) {
            return {};
        }
    }
    SkipBlanks(text, pos);
    return pos == text.size() ? out : std::string();
}

// The "C" locale, so that the process locale never changes how numbers read.
locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
}

std::string WholeAndFraction(const std::string& digits, int exponent, char separator) {
    std::string out;
    if (exponent < 0) {
        out = "0";
        out += separator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        return out + digits;
    }
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        return digits + std::string(whole - digits.size(), '0');
    }
    return digits.substr(0, whole) + separator + digits.substr(whole);
}

std::string Scientific(const std::string& digits, int exponent, char separator) {
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1) {
        out += separator;
        out += digits.substr(1);
    }
    return out + "E" + std::to_string(exponent);
}

} // namespace

long double StrToFloat(const std::string& text, const TFormatSettings& settings) {
    const std::string number = CanonicalNumber(text, settings.DecimalSeparator);
    if (!number.empty()) {
        const long double value = strtold_l(number.c_str(), nullptr, ClassicLocale());
        if (std::isfinite(value)) {
            return value;
        }
    }
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

std::string FloatToStr(long double value, const TFormatSettings& settings) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    // "d.dddddddddddddde+XX": the correctly rounded 15 significant digits.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*Le", KPrecision - 1, std::fabs(value));
    const std::string_view printed(buffer);
    const std::size_t e = printed.find('e');
    std::string digits = std::string(printed.substr(0, 1)) + std::string(printed.substr(2, e - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = std::atoi(buffer + e + 1);
    const std::string sign = value < 0 ? "-" : "";
    if (exponent >= KFixedMinExponent && exponent < KPrecision) {
        return sign + WholeAndFraction(digits, exponent, settings.DecimalSeparator);
    }
    return sign + Scientific(digits, exponent, settings.DecimalSeparator);
}
