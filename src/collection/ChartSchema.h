#pragma once
// The collection's tables by version (PRAGMA user_version), and the step from each
// version to the next. Version 1 holds the charts; version 2 adds their folded
// words for finding and sorting, and the indexes of the list and of the import's
// look-up of charts already stored.

#include <QSqlDatabase>

inline constexpr int CurrentSchemaVersion = 2;

// Brings the database from its version up to CurrentSchemaVersion, each step in a
// transaction of its own with the version it reaches. Throws EChartStoreError.
void MigrateSchema(QSqlDatabase& database, int version);

// The folded words a chart is found by (name, place and notes, one line each),
// and its folded name, which the list sorts by.
QString ChartWords(const QString& name, const QString& place, const QString& notes);
QString ChartSortName(const QString& name);
