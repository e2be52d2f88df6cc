#pragma once
// The collection's tables by version (PRAGMA user_version), and the step from each
// version to the next. Version 1 holds the charts; version 2 adds their folded
// words for finding and sorting, and the indexes of the list and of the import's
// look-up of charts already stored.

#include "collection/ChartStoreError.h"

#include <QSqlDatabase>

class QSqlError;

// A file that is not a database, or a damaged one: the store moves it aside.
class EChartStoreDamaged : public EChartStoreError {
public:
    using EChartStoreError::EChartStoreError;
};

// Another running copy holds the file for a moment (SQLite's SQLITE_BUSY where
// its own busy wait does not apply, as while the first copy sets the file up).
class EChartStoreBusy : public EChartStoreError {
public:
    using EChartStoreError::EChartStoreError;
};

// Throws error as what it means to the store: EChartStoreDamaged, EChartStoreBusy
// or EChartStoreError.
[[noreturn]] void FailStoreStep(const QSqlError& error);

inline constexpr int CurrentSchemaVersion = 2;

// Brings the database from its version up to CurrentSchemaVersion, each step in a
// transaction of its own with the version it reaches. Throws EChartStoreError.
void MigrateSchema(QSqlDatabase& database, int version);

// The folded words a chart is found by (name, place and notes, one line each),
// and its folded name, which the list sorts by.
QString ChartWords(const QString& name, const QString& place, const QString& notes);
QString ChartSortName(const QString& name);
