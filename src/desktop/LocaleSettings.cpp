#include "desktop/LocaleSettings.h"

#include <QString>

namespace {

// What the mapping takes from a Qt time format (Qt's letters: h/H hour, m minute,
// s second, AP/ap/A/a designator, t time zone, '...' literal text).
struct TTimeLayout {
    int HourDigits = 1;
    QChar Separator; // right after the hour; null when none
    bool HasDesignator = false;
    bool DesignatorFirst = false;
    bool DesignatorBlank = false; // a blank between designator and the time
};

// Length of the run of character format[at] starting there.
qsizetype RunLength(const QString& format, qsizetype at) {
    qsizetype end = at;
    while (end < format.size() && format[end] == format[at]) {
        ++end;
    }
    return end - at;
}

// Index after a quoted literal starting at at ("''" inside is a quote).
qsizetype SkipQuoted(const QString& format, qsizetype at) {
    qsizetype next = at + 1;
    while (next < format.size()) {
        if (format[next] == '\'') {
            if (next + 1 < format.size() && format[next + 1] == '\'') {
                next += 2;
                continue;
            }
            return next + 1;
        }
        ++next;
    }
    return next;
}

QChar At(const QString& format, qsizetype at) {
    return at >= 0 && at < format.size() ? format[at] : QChar();
}

TTimeLayout ScanTimeFormat(const QString& format) {
    TTimeLayout layout;
    bool hourSeen = false;
    for (qsizetype at = 0; at < format.size();) {
        const QChar letter = format[at];
        if (letter == '\'') {
            at = SkipQuoted(format, at);
            continue;
        }
        qsizetype run = RunLength(format, at);
        if (!hourSeen && (letter == 'h' || letter == 'H')) {
            hourSeen = true;
            layout.HourDigits = run >= 2 ? 2 : 1;
            layout.Separator = At(format, at + run);
        } else if (!layout.HasDesignator && (letter == 'a' || letter == 'A')) {
            // "A" or "AP" in either case.
            run = At(format, at + 1).toLower() == 'p' ? 2 : 1;
            layout.HasDesignator = true;
            layout.DesignatorFirst = !hourSeen;
            layout.DesignatorBlank = At(format, hourSeen ? at - 1 : at + run) == ' ';
        }
        at += run;
    }
    return layout;
}

bool IsUsableSeparator(QChar separator) {
    const char16_t code = separator.unicode();
    return code > 0x20 && code < 0x7F && separator.isPunct() && code != '\'' && code != '+' &&
           code != '-';
}

char DecimalSeparatorFor(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() != 1) {
        return '.';
    }
    const char16_t code = point.front().unicode();
    const bool usable = code > 0x20 && code < 0x7F && !(code >= '0' && code <= '9') &&
                        code != '+' && code != '-' && code != 'e' && code != 'E';
    return usable ? static_cast<char>(code) : '.';
}

char TimeSeparatorFor(const QLocale& locale) {
    for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
        const QChar separator = ScanTimeFormat(locale.timeFormat(form)).Separator;
        if (IsUsableSeparator(separator)) {
            return static_cast<char>(separator.unicode());
        }
    }
    return ':';
}

bool AreUsableDesignators(const QString& am, const QString& pm) {
    return !am.isEmpty() && !pm.isEmpty() && am != pm && !am.front().isDigit() &&
           !pm.front().isDigit();
}

std::string LongTimeFormatFor(const TTimeLayout& layout, bool withDesignator) {
    std::string format = layout.HourDigits == 2 ? "hh:nn:ss" : "h:nn:ss";
    if (withDesignator) {
        const std::string gap = layout.DesignatorBlank ? " " : "";
        format = layout.DesignatorFirst ? "ampm" + gap + format : format + gap + "ampm";
    }
    return format;
}

// The locale a category's variable names (LC_ALL before it, LANG after it, as
// setlocale reads them); the C locale when none is set.
QLocale CategoryLocale(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            // "de_DE.UTF-8@euro" names the locale "de_DE".
            return QLocale(name.section('.', 0, 0).section('@', 0, 0));
        }
    }
    return QLocale::c();
}

void TakeTimeSettings(const QLocale& locale, TFormatSettings& settings) {
    settings.TimeSeparator = TimeSeparatorFor(locale);
    const QString am = locale.amText();
    const QString pm = locale.pmText();
    const TTimeLayout layout = ScanTimeFormat(locale.timeFormat(QLocale::LongFormat));
    const bool withDesignator = layout.HasDesignator && AreUsableDesignators(am, pm);
    settings.LongTimeFormat = LongTimeFormatFor(layout, withDesignator);
    if (AreUsableDesignators(am, pm)) {
        settings.TimeAMString = am.toStdString();
        settings.TimePMString = pm.toStdString();
    }
}

} // namespace

TFormatSettings FormatSettingsFor(const QLocale& numbers, const QLocale& times) {
    TFormatSettings settings;
    if (numbers.language() != QLocale::C) {
        settings.DecimalSeparator = DecimalSeparatorFor(numbers);
    }
    if (times.language() != QLocale::C) {
        TakeTimeSettings(times, settings);
    }
    return settings;
}

TFormatSettings FormatSettingsFor(const QLocale& locale) {
    return FormatSettingsFor(locale, locale);
}

TFormatSettings SystemFormatSettings() {
    return FormatSettingsFor(CategoryLocale("LC_NUMERIC"), CategoryLocale("LC_TIME"));
}
