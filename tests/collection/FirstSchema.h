/*
 * Writes, in plain SQL and without the store, a SQLite file marked as schema 1 that holds charts 7
 * and 9, for a test to open through the store and see what migration makes of them.
 */
#pragma once
// A collection file as the first version of the program wrote it.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTest>

// The first schema as the first version of the program wrote it, with two charts.
inline void WriteFirstSchema(const QString& file) {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "first-schema");
    database.setDatabaseName(file);
    // SQLite makes the file but not its folder, which the caller has to make first.
    QVERIFY(database.open());
    QSqlQuery query(database);
    QVERIFY(query.exec(
        "CREATE TABLE charts (id INTEGER PRIMARY KEY, name TEXT NOT NULL, year INTEGER NOT "
        "NULL, month INTEGER NOT NULL, day INTEGER NOT NULL, time_of_day REAL NOT NULL, zone "
        "TEXT NOT NULL, latitude_text TEXT NOT NULL, longitude_text TEXT NOT NULL, latitude "
        "REAL NOT NULL, longitude REAL NOT NULL, place TEXT NOT NULL, zodiac TEXT NOT NULL, lot "
        "TEXT NOT NULL, notes TEXT NOT NULL, source TEXT NOT NULL, julian_day_ut REAL NOT NULL, "
        "created_ms INTEGER NOT NULL, changed_ms INTEGER NOT NULL)"));
    QVERIFY(query.exec("INSERT INTO charts VALUES (7, 'M\u00FCller, J\u00FCrgen', 1990, 2, 1, "
                       "0.4375, 'Europe/Berlin', '50 56 N', '6 57 E', 50.9333, 6.95, 'K\u00F6ln', "
                       "'Tropical', 'Spirit', 'Old notes', 'Old source', 2447923.896, 1, 2)"));
    QVERIFY(query.exec("INSERT INTO charts VALUES (9, 'Second', 2000, 1, 1, 0.5, 'Universal "
                       "Time', '0N', '0E', 0, 0, '', 'Tropical', 'Fortune', '', '', 2451545, 3, "
                       "4)"));
    // A new SQLite file has user_version 0, so the mark must be set by hand.
    QVERIFY(query.exec("PRAGMA user_version = 1"));
    database.close();
    // Qt warns that a connection is still in use if a handle to it remains when it is removed.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase("first-schema");
}
