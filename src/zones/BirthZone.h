#pragma once
// The local time of a birth to Universal Time, by the system's time-zone database.
//
// A zone is "Universal Time", "Local mean time" (the longitude / 15 hours east of
// Greenwich), a fixed offset as an imported chart gives it ("UTC+01:00",
// "UTC-00:11:55", chart/ZoneOffset.h) or an IANA zone name ("Europe/London"). For an IANA zone the
// offset is the one the database gives for that local moment, historical changes and summer time
// included:
//  - a local time that the clocks skipped (the change to summer time) does not
//    exist: it is read with the offset in force before the change, and the note
//    says so;
//  - a local time that occurs twice (the clocks went back) is the earlier one, with
//    the offset in force before the change, and the note says so;
//  - before the zone's first rule the database itself gives the zone's local mean
//    time, and the note says so.

#include <QString>
#include <QStringList>

extern const QString UniversalTimeZone;
extern const QString LocalMeanTimeZone;

// The zone choices: UniversalTimeZone, LocalMeanTimeZone, then every zone of the
// system's database by its IANA name, sorted.
QStringList BirthZoneNames();

struct TZoneReading {
    double JulianDayUT = 0.0;
    // East of Greenwich positive.
    double OffsetSeconds = 0.0;
    // "UTC+01:00 (BST)"; seconds only where the offset has them.
    QString OffsetText;
    // Empty, or a sentence on a skipped or repeated hour or local mean time.
    QString Note;
    // The moment lies before the zone's first rule.
    bool BeforeFirstRule = false;
};

// localJulianDay: the local moment as a Julian Day of the program's calendar, the
// time of day included. longitude in degrees, east positive (for local mean time).
// A zone name that the database does not know reads as Universal Time.
TZoneReading ReadBirthZone(double localJulianDay, const QString& zone, double longitude);

// As ReadBirthZone, but before the zone's first rule the local mean time of the
// birth place itself (longitude / 15 hours), not of the zone's city that the
// database gives: the offset reads "LMT of the birth place, UTC−00:11:55".
TZoneReading ReadBirthZoneAtPlace(double localJulianDay, const QString& zone, double longitude);

// The local moment in zone of a UT moment, as ReadBirthZoneAtPlace reads it back
// (in a repeated hour, the earlier reading's).
double LocalJulianDayOf(double julianDayUT, const QString& zone, double longitude);

// The zone choices' name of an IANA zone: the name itself where the choices hold
// it, else the zone it is a link to in the system's database (tzdata.zi), else
// empty.
QString BirthZoneListedName(const QString& zone);
