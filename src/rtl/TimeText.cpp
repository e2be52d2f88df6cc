#include "rtl/TimeText.h"

#include "rtl/Errors.h"
#include "rtl/TextScan.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace {

enum class TDesignator { None, AM, PM };

// Any number above every valid part; keeps long digit runs from overflowing.
constexpr int KNumberCap = 1000;

class TTimeScanner {
public:
    TTimeScanner(std::string_view text, const TFormatSettings& settings)
        : FText(text), FSettings(settings) {}

    // Returns false when the text does not follow the grammar.
    bool Scan() {
        Blanks();
        FDesignator = Designator();
        Blanks();
        if (!Number(FHour)) {
            return false;
        }
        if (!MinutesAndSeconds()) {
            return false;
        }
        if (FDesignator == TDesignator::None) {
            FDesignator = Designator();
            Blanks();
        }
        return FPos == FText.size();
    }

    // Returns the milliseconds of the day, or -1 when a part is out of range.
    int32_t Milliseconds() const {
        int hour = FHour;
        if (FDesignator != TDesignator::None) {
            if (hour < 1 || hour > 12) {
                return -1;
            }
            hour = hour % 12 + (FDesignator == TDesignator::PM ? 12 : 0);
        }
        if (hour >= 24 || FMinute >= 60 || FSecond >= 60) {
            return -1;
        }
        return ((hour * 60 + FMinute) * 60 + FSecond) * 1000;
    }

private:
    void Blanks() { SkipBlanks(FText, FPos); }

    // Digits, then the blanks after them; false when there is no digit.
    bool Number(int& value) {
        const std::size_t start = FPos;
        value = 0;
        for (; FPos < FText.size() && IsDigit(FText[FPos]); ++FPos) {
            value = value < KNumberCap ? value * 10 + (FText[FPos] - '0') : KNumberCap;
        }
        Blanks();
        return FPos > start;
    }

    // Minutes and then seconds, each after a separator; both optional.
    bool MinutesAndSeconds() {
        if (!Separator()) {
            return true;
        }
        if (!Number(FMinute)) {
            return false;
        }
        return !Separator() || Number(FSecond);
    }

    bool Separator() {
        if (FPos < FText.size() && FText[FPos] == FSettings.TimeSeparator) {
            ++FPos;
            Blanks();
            return true;
        }
        return false;
    }

    // Takes the longest designator at the current place, if any.
    TDesignator Designator() {
        const std::pair<std::string_view, TDesignator> candidates[] = {
            {FSettings.TimeAMString, TDesignator::AM},
            {FSettings.TimePMString, TDesignator::PM},
            {"AM", TDesignator::AM},
            {"PM", TDesignator::PM}};
        std::size_t length = 0;
        TDesignator found = TDesignator::None;
        for (const auto& [word, designator] : candidates) {
            if (word.size() > length && MatchesNoCase(FText, FPos, word)) {
                length = word.size();
                found = designator;
            }
        }
        FPos += length;
        return found;
    }

    std::string_view FText;
    const TFormatSettings& FSettings;
    std::size_t FPos = 0;
    TDesignator FDesignator = TDesignator::None;
    int FHour = 0;
    int FMinute = 0;
    int FSecond = 0;
};

} // namespace

double StrToTime(const std::string& text, const TFormatSettings& settings) {
    TTimeScanner scanner(text, settings);
    const int32_t milliseconds = scanner.Scan() ? scanner.Milliseconds() : -1;
    if (milliseconds < 0) {
        throw EConvertError("'" + text + "' is not a valid time");
    }
    return static_cast<double>(static_cast<long double>(milliseconds) / 86400000.0L);
}
