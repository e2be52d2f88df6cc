#include "zones/BirthZone.h"

#include "chart/ZoneOffset.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

const QString UniversalTimeZone = "Universal Time";
const QString LocalMeanTimeZone = "Local mean time";

namespace {

constexpr double UnixEpochJulianDay = 2440587.5;
constexpr int64_t MillisecondsPerDay = 86400000;
constexpr double SecondsPerDay = 86400.0;

// "UTC+01:00", "UTC-00:01:15".
QString OffsetText(double offsetSeconds, const QString& abbreviation) {
    const auto seconds = static_cast<int64_t>(std::llround(std::fabs(offsetSeconds)));
    QString text = QString("UTC%1%2:%3")
                       .arg(offsetSeconds < 0.0 && seconds > 0 ? '-' : '+')
                       .arg(seconds / 3600, 2, 10, QChar('0'))
                       .arg(seconds / 60 % 60, 2, 10, QChar('0'));
    if (seconds % 60 != 0) {
        text += QString(":%1").arg(seconds % 60, 2, 10, QChar('0'));
    }
    return text + " (" + abbreviation + ")";
}

TZoneReading FixedOffset(double localJulianDay, double offsetSeconds, const QString& abbreviation) {
    return {localJulianDay - offsetSeconds / SecondsPerDay, offsetSeconds,
            OffsetText(offsetSeconds, abbreviation), QString()};
}

QDateTime UtcAt(int64_t milliseconds) {
    return QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc());
}

// The offsets a day before and a day after the local moment, and which of them
// give back that local moment.
struct TCandidates {
    int Before = 0;
    int After = 0;
    // The zone's name for its time a day before, which a skipped local time takes.
    QString BeforeName;
    bool BeforeFits = false;
    bool AfterFits = false;
};

TCandidates CandidatesAt(const QTimeZone& zone, int64_t localMs) {
    TCandidates found;
    const QDateTime dayBefore = UtcAt(localMs - MillisecondsPerDay);
    const QDateTime dayAfter = UtcAt(localMs + MillisecondsPerDay);
    found.Before = zone.offsetFromUtc(dayBefore);
    found.After = zone.offsetFromUtc(dayAfter);
    found.BeforeName = zone.abbreviation(dayBefore);
    const auto fits = [&](int offset) {
        return zone.offsetFromUtc(UtcAt(localMs - int64_t{offset} * 1000)) == offset;
    };
    found.BeforeFits = fits(found.Before);
    found.AfterFits = fits(found.After);
    return found;
}

QString NoteFor(const TCandidates& found, const QTimeZone& zone, const QDateTime& utc) {
    if (!found.BeforeFits && !found.AfterFits) {
        return "This local time does not exist: the clocks skipped it. It is read with the "
               "offset in force before the change.";
    }
    if (found.BeforeFits && found.AfterFits && found.Before != found.After) {
        return "This local time occurs twice: the clocks went back. The earlier one is taken.";
    }
    if (zone.hasTransitions() && !zone.previousTransition(utc).atUtc.isValid()) {
        return "Before the zone's first rule: its local mean time, as the time-zone database "
               "gives it.";
    }
    return QString();
}

} // namespace

QStringList BirthZoneNames() {
    QStringList names = {UniversalTimeZone, LocalMeanTimeZone};
    QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    std::sort(ids.begin(), ids.end());
    for (const QByteArray& id : ids) {
        names.append(QString::fromLatin1(id));
    }
    return names;
}

TZoneReading ReadBirthZone(double localJulianDay, const QString& zone, double longitude) {
    if (zone == LocalMeanTimeZone) {
        return FixedOffset(localJulianDay, longitude * 240.0, "LMT");
    }
    if (const std::optional<int32_t> fixed = ReadFixedZoneName(zone.toStdString())) {
        return FixedOffset(localJulianDay, *fixed, "fixed offset");
    }
    const QTimeZone timeZone(zone.toLatin1());
    if (zone == UniversalTimeZone || !timeZone.isValid()) {
        return FixedOffset(localJulianDay, 0.0, "UT");
    }
    const auto localMs = static_cast<int64_t>(std::llround(
        (localJulianDay - UnixEpochJulianDay) * static_cast<double>(MillisecondsPerDay)));
    const TCandidates found = CandidatesAt(timeZone, localMs);
    // Before the change in a skipped hour; the earlier moment (the larger offset) in
    // a repeated one.
    const bool after = found.AfterFits && !(found.BeforeFits && found.Before > found.After);
    const int offset = after ? found.After : found.Before;
    const QDateTime utc = UtcAt(localMs - int64_t{offset} * 1000);
    const bool skipped = !found.BeforeFits && !found.AfterFits;
    TZoneReading reading = FixedOffset(localJulianDay, offset,
                                       skipped ? found.BeforeName : timeZone.abbreviation(utc));
    reading.Note = NoteFor(found, timeZone, utc);
    return reading;
}
