#include "chart/Coordinates.h"

#include "chart/Lots.h"
#include "periods/Chronocrators.h"
#include "rtl/Errors.h"
#include "rtl/FloatText.h"
#include "rtl/SysUtils.h"
#include "rtl/TextScan.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view DegreeSign = "\u00B0";
constexpr std::string_view OrdinalSign = "\u00BA";
constexpr std::string_view PrimeSign = "\u2032";
constexpr std::string_view DoublePrimeSign = "\u2033";

// The two hemispheres of an axis: the letter of the positive one first.
struct TAxis {
    char Positive;
    char Negative;
    double Limit;
    const char* Name;
    const char* RangeText;
};

constexpr TAxis Latitude{'n', 's', 90.0, "latitude", "The latitude must lie between 90°S and 90°N"};
constexpr TAxis Longitude{'e', 'w', 180.0, "longitude",
                          "The longitude must lie between 180°W and 180°E"};

// Scans one coordinate text by the rules of the header.
class TCoordinateScanner {
public:
    TCoordinateScanner(std::string_view text, const TAxis& axis) : FText(text), FAxis(axis) {}

    // The value, or nothing when the text does not follow the rules.
    std::optional<long double> Scan() {
        Blanks();
        const bool hasSign = FPos < FText.size() && (FText[FPos] == '-' || FText[FPos] == '+');
        const bool negative = Sign();
        const std::optional<TNumber> degrees = Number();
        if (!degrees) {
            return std::nullopt;
        }
        Mark({DegreeSign, OrdinalSign});
        Hemisphere();
        long double value = degrees->Value;
        if (!degrees->Fraction && !Rest(value)) {
            return std::nullopt;
        }
        Hemisphere();
        if (FPos != FText.size() || (hasSign && FHemisphere != 0)) {
            return std::nullopt;
        }
        return negative || FHemisphere == FAxis.Negative ? -value : value;
    }

private:
    struct TNumber {
        long double Value;
        bool Fraction;
    };

    // The minutes and seconds after whole degrees, when there are any.
    bool Rest(long double& value) {
        const std::optional<TNumber> minutes = Number();
        if (!minutes) {
            return true;
        }
        Mark({"'", PrimeSign});
        value += minutes->Value / 60.0L;
        if (minutes->Value >= 60.0L || minutes->Fraction) {
            return minutes->Value < 60.0L && !Number();
        }
        const std::optional<TNumber> seconds = Number();
        if (!seconds) {
            return true;
        }
        Mark({"''", "\"", DoublePrimeSign});
        value += seconds->Value / 3600.0L;
        return seconds->Value < 60.0L;
    }

    bool Sign() {
        if (FPos < FText.size() && (FText[FPos] == '-' || FText[FPos] == '+')) {
            return FText[FPos++] == '-';
        }
        return false;
    }

    std::optional<TNumber> Number() {
        const std::size_t start = FPos;
        bool fraction = false;
        while (FPos < FText.size() &&
               (IsDigit(FText[FPos]) || (!fraction && IsDecimalSeparator(FText[FPos])))) {
            fraction = fraction || !IsDigit(FText[FPos]);
            ++FPos;
        }
        std::string digits(FText.substr(start, FPos - start));
        Blanks();
        if (digits.empty() || digits == "." || digits == std::string(1, Separator())) {
            FPos = start;
            return std::nullopt;
        }
        for (char& c : digits) {
            c = IsDigit(c) ? c : '.';
        }
        return TNumber{StrToFloat(digits, TFormatSettings()), fraction};
    }

    bool IsDecimalSeparator(char c) const { return c == '.' || c == Separator(); }
    static char Separator() { return FormatSettings().DecimalSeparator; }

    // Skips one of the marks that may follow a part, and the blanks after it.
    void Mark(std::initializer_list<std::string_view> marks) {
        for (std::string_view mark : marks) {
            if (FText.substr(FPos, mark.size()) == mark) {
                FPos += mark.size();
                break;
            }
        }
        Blanks();
    }

    void Hemisphere() {
        if (FHemisphere != 0 || FPos >= FText.size()) {
            return;
        }
        const char letter = LowerAscii(FText[FPos]);
        if (letter == FAxis.Positive || letter == FAxis.Negative) {
            FHemisphere = letter;
            ++FPos;
            Blanks();
        }
    }

    void Blanks() { SkipBlanks(FText, FPos); }

    std::string_view FText;
    const TAxis& FAxis;
    std::size_t FPos = 0;
    char FHemisphere = 0;
};

double ReadCoordinate(const std::string& text, const TAxis& axis) {
    const std::optional<long double> value = TCoordinateScanner(text, axis).Scan();
    if (!value) {
        throw EConvertError("'" + text + "' is not a valid " + axis.Name);
    }
    if (std::fabs(*value) > axis.Limit) {
        throw EConvertError(axis.RangeText);
    }
    return static_cast<double>(*value);
}

std::string TwoDigits(long long value) {
    return (value < 10 ? "0" : "") + IntToStr(static_cast<int32_t>(value));
}

std::string DegreesAndMinutes(long long minutes) {
    return IntToStr(static_cast<int32_t>(minutes / 60)) + std::string(DegreeSign) +
           TwoDigits(minutes % 60) + "'";
}

std::string CoordinateText(double value, char positive, char negative) {
    const long long minutes = std::llround(std::fabs(value) * 60.0);
    const char hemisphere = value < 0.0 && minutes > 0 ? negative : positive;
    return DegreesAndMinutes(minutes) + hemisphere;
}

// Degrees, minutes and seconds, rounded to the nearest second: "53°24'38\"N".
std::string CoordinateSecondsText(double value, char positive, char negative) {
    const long long seconds = std::llround(std::fabs(value) * 3600.0);
    const char hemisphere = value < 0.0 && seconds > 0 ? negative : positive;
    return DegreesAndMinutes(seconds / 60) + TwoDigits(seconds % 60) + "\"" + hemisphere;
}

} // namespace

double ReadLatitude(const std::string& text) {
    return ReadCoordinate(text, Latitude);
}

double ReadLongitude(const std::string& text) {
    return ReadCoordinate(text, Longitude);
}

std::string LatitudeText(double latitude) {
    return CoordinateText(latitude, 'N', 'S');
}

std::string LongitudeText(double longitude) {
    return CoordinateText(longitude, 'E', 'W');
}

std::string LatitudeSecondsText(double latitude) {
    return CoordinateSecondsText(latitude, 'N', 'S');
}

std::string LongitudeSecondsText(double longitude) {
    return CoordinateSecondsText(longitude, 'E', 'W');
}

std::string ArcText(double degrees) {
    const long long minutes = std::llround(std::fabs(degrees) * 60.0);
    return (degrees < 0.0 && minutes > 0 ? "-" : "") + DegreesAndMinutes(minutes);
}

std::string DegreesInSignText(double longitude) {
    const int32_t sign = SignOf(longitude);
    const long double inSign = static_cast<long double>(ReducedDegrees(longitude)) - 30.0L * sign;
    // Below 30 degrees, so below 1,800 minutes once cut.
    const long long minutes = std::min(1799LL, static_cast<long long>(std::floor(inSign * 60.0L)));
    return DegreesAndMinutes(minutes);
}

std::string SignNameOf(double longitude) {
    return std::string(KLongSignNames[SignIndex(SignOf(longitude))]);
}

std::string ZodiacPositionText(double longitude) {
    return DegreesInSignText(longitude) + " " + SignNameOf(longitude);
}
