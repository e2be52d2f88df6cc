#include "rtl/TimeFormat.h"

#include "rtl/Errors.h"
#include "rtl/TextScan.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace {

enum class TTokenKind {
    Literal,
    TimeSeparator,
    Hour,
    Minute,
    Month,
    Second,
    Millisecond,
    AmPm,
    AP,
    AmPmSettings
};

struct TToken {
    TTokenKind Kind = TTokenKind::Literal;
    bool Long = false; // two digits (three for milliseconds)
    std::string Text;  // the literal, or the designator token as written
};

struct TTimeOfDay {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

// The lower-case letter, upper case when the pattern's letter is.
char InCaseOf(char letter, char pattern) {
    return LowerAscii(pattern) != pattern ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Text up to the closing quote; the quotes themselves are not written.
TToken QuotedLiteral(std::string_view format, std::size_t& pos) {
    const char quote = format[pos++];
    const std::size_t close = format.find(quote, pos);
    const std::size_t end = close == std::string_view::npos ? format.size() : close;
    TToken token{TTokenKind::Literal, false, std::string(format.substr(pos, end - pos))};
    pos = close == std::string_view::npos ? end : end + 1;
    return token;
}

// Matches one of the designator tokens at pos; false when none is there.
bool Designator(std::string_view format, std::size_t& pos, TToken& token) {
    constexpr std::pair<std::string_view, TTokenKind> KDesignators[] = {
        {"am/pm", TTokenKind::AmPm}, {"a/p", TTokenKind::AP}, {"ampm", TTokenKind::AmPmSettings}};
    for (const auto& [word, kind] : KDesignators) {
        if (MatchesNoCase(format, pos, word)) {
            token = {kind, false, std::string(format.substr(pos, word.size()))};
            pos += word.size();
            return true;
        }
    }
    return false;
}

// A run of one field letter; lastWasHour tells "m" the minute from the month.
bool Field(std::string_view format, std::size_t& pos, bool lastWasHour, TToken& token) {
    constexpr std::pair<char, TTokenKind> KFields[] = {{'h', TTokenKind::Hour},
                                                       {'n', TTokenKind::Minute},
                                                       {'m', TTokenKind::Month},
                                                       {'s', TTokenKind::Second},
                                                       {'z', TTokenKind::Millisecond}};
    const char letter = LowerAscii(format[pos]);
    for (auto [fieldLetter, kind] : KFields) {
        if (letter != fieldLetter) {
            continue;
        }
        if (kind == TTokenKind::Month && lastWasHour) {
            kind = TTokenKind::Minute;
        }
        std::size_t run = 0;
        for (; pos < format.size() && LowerAscii(format[pos]) == letter; ++pos) {
            ++run;
        }
        token = {kind, run >= (kind == TTokenKind::Millisecond ? 3u : 2u), {}};
        return true;
    }
    return false;
}

TToken NextToken(std::string_view format, std::size_t& pos, bool& lastWasHour) {
    TToken token;
    if (format[pos] == '\'' || format[pos] == '"') {
        return QuotedLiteral(format, pos);
    }
    if (Designator(format, pos, token)) {
        return token;
    }
    if (Field(format, pos, lastWasHour, token)) {
        lastWasHour = token.Kind == TTokenKind::Hour;
        return token;
    }
    token.Kind = format[pos] == ':' ? TTokenKind::TimeSeparator : TTokenKind::Literal;
    token.Text = std::string(1, format[pos++]);
    return token;
}

std::vector<TToken> Tokenize(std::string_view format) {
    std::vector<TToken> tokens;
    bool lastWasHour = false;
    for (std::size_t pos = 0; pos < format.size();) {
        tokens.push_back(NextToken(format, pos, lastWasHour));
    }
    return tokens;
}

bool UsesTwelveHours(const std::vector<TToken>& tokens) {
    for (const TToken& token : tokens) {
        if (token.Kind == TTokenKind::AmPm || token.Kind == TTokenKind::AP ||
            token.Kind == TTokenKind::AmPmSettings) {
            return true;
        }
    }
    return false;
}

TTimeOfDay TimeOfDay(TDateTime value) {
    if (!std::isfinite(value)) {
        throw EInvalidOp();
    }
    const long double magnitude = std::fabs(static_cast<long double>(value));
    // The default rounding mode: to nearest, ties to even.
    const long double rounded = std::nearbyint((magnitude - std::floor(magnitude)) * 86400000.0L);
    const int32_t ms = static_cast<int32_t>(rounded) % 86400000;
    return {ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
}

std::string Number(int value, bool padded, std::size_t width) {
    std::string digits = std::to_string(value);
    if (padded && digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

int MonthOf(TDateTime value) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(value, year, month, day);
    return month;
}

// Writes the tokens of one format for one value.
class TRenderer {
public:
    TRenderer(TDateTime value, bool twelveHours, const TFormatSettings& settings)
        : FValue(value), FTime(TimeOfDay(value)), FTwelveHours(twelveHours), FSettings(settings) {}

    std::string Render(const TToken& token) const {
        switch (token.Kind) {
        case TTokenKind::Literal:
            return token.Text;
        case TTokenKind::TimeSeparator:
            return std::string(1, FSettings.TimeSeparator);
        case TTokenKind::Hour:
            return Number(DisplayedHour(), token.Long, 2);
        case TTokenKind::Minute:
            return Number(FTime.Minute, token.Long, 2);
        case TTokenKind::Month:
            return Number(MonthOf(FValue), token.Long, 2);
        case TTokenKind::Second:
            return Number(FTime.Second, token.Long, 2);
        case TTokenKind::Millisecond:
            return Number(FTime.Millisecond, token.Long, 3);
        default:
            return Designator(token);
        }
    }

private:
    // The 12-hour clock shows 0h as 12 and 13..23h as 1..11.
    int DisplayedHour() const {
        if (!FTwelveHours) {
            return FTime.Hour;
        }
        return FTime.Hour % 12 == 0 ? 12 : FTime.Hour % 12;
    }

    std::string Designator(const TToken& token) const {
        const bool pm = FTime.Hour >= 12;
        const std::string& t = token.Text;
        switch (token.Kind) {
        case TTokenKind::AmPm:
            return pm ? std::string{InCaseOf('p', t[3]), InCaseOf('m', t[4])}
                      : std::string{InCaseOf('a', t[0]), InCaseOf('m', t[1])};
        case TTokenKind::AP:
            return std::string(1, pm ? InCaseOf('p', t[2]) : InCaseOf('a', t[0]));
        default:
            return pm ? FSettings.TimePMString : FSettings.TimeAMString;
        }
    }

    TDateTime FValue;
    TTimeOfDay FTime;
    bool FTwelveHours;
    const TFormatSettings& FSettings;
};

} // namespace

std::string FormatDateTime(const std::string& format, TDateTime value,
                           const TFormatSettings& settings) {
    const std::vector<TToken> tokens = Tokenize(format);
    const TRenderer renderer(value, UsesTwelveHours(tokens), settings);
    std::string text;
    for (const TToken& token : tokens) {
        text += renderer.Render(token);
    }
    return text;
}

std::string TimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime(settings.LongTimeFormat, value, settings);
}
