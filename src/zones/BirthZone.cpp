#include "zones/BirthZone.h"

#include "chart/ZoneOffset.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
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

// The database's links, from each link's name to its target: the lines
// "L <target> <link>" of tzdata.zi.
QHash<QString, QString> ZoneLinks() {
    QHash<QString, QString> links;
    QFile file(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return links;
    }
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() == 3 && fields[0] == "L") {
            links.insert(QString::fromLatin1(fields[2]), QString::fromLatin1(fields[1]));
        }
    }
    return links;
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
    reading.BeforeFirstRule =
        timeZone.hasTransitions() && !timeZone.previousTransition(utc).atUtc.isValid();
    return reading;
}

TZoneReading ReadBirthZoneAtPlace(double localJulianDay, const QString& zone, double longitude) {
    const TZoneReading database = ReadBirthZone(localJulianDay, zone, longitude);
    if (!database.BeforeFirstRule) {
        return database;
    }
    TZoneReading reading = FixedOffset(localJulianDay, longitude * 240.0, "LMT");
    reading.OffsetText =
        "LMT of the birth place, " +
        reading.OffsetText.left(reading.OffsetText.indexOf(' ')).replace('-', u'\u2212');
    reading.Note = "Before the zone's first rule: the local mean time of the birth place, from its "
                   "longitude, not of the zone's city.";
    reading.BeforeFirstRule = true;
    return reading;
}

double LocalJulianDayOf(double julianDayUT, const QString& zone, double longitude) {
    constexpr double SecondsPerDay = 86400.0;
    double local = julianDayUT;
    // The offset depends on the local moment it is read for: a few readings settle it.
    for (int step = 0; step < 3; ++step) {
        local = julianDayUT +
                ReadBirthZoneAtPlace(local, zone, longitude).OffsetSeconds / SecondsPerDay;
    }
    return local;
}

QString BirthZoneListedName(const QString& zone) {
    static const QStringList names = BirthZoneNames();
    static const QHash<QString, QString> links = ZoneLinks();
    QString name = zone;
    // A link may lead to another link; the database's chains are short.
    for (int step = 0; step < 8 && !name.isEmpty(); ++step) {
        if (names.contains(name)) {
            return name;
        }
        name = links.value(name);
    }
    return QString();
}
