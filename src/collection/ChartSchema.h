#pragma once
// The collection's tables by version (PRAGMA user_version), and the step from each
// version to the next. Version 1 holds the charts; version 2 adds their folded
// words for finding and sorting, and the indexes of the list and of the import's
// look-up of charts already stored; version 3 adds their sex, by its caption
// (ChartSex.h), unknown for the charts stored before.

#include "collection/ChartStoreError.h"

#include <QSqlDatabase>
#include <string>
#include <string_view>

class QSqlError;
class QSqlQuery;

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

// Any other step SQLite refused, with its result code (SQLITE_FULL and the like),
// which the store turns into a sentence for the user.
class EChartStoreStep : public EChartStoreError {
public:
    EChartStoreStep(int code, const std::string& text) : EChartStoreError(text), FCode(code) {}
    // The primary result code.
    int Code() const { return FCode; }

private:
    int FCode;
};

// SQLite's primary result codes the store tells apart.
namespace SqliteCode {
inline constexpr int Permission = 3;
inline constexpr int Busy = 5;
inline constexpr int Locked = 6;
inline constexpr int NoMemory = 7;
inline constexpr int ReadOnly = 8;
inline constexpr int InputOutput = 10;
inline constexpr int Corrupt = 11;
inline constexpr int Full = 13;
inline constexpr int CannotOpen = 14;
inline constexpr int NotADatabase = 26;
} // namespace SqliteCode

// Throws error as what it means to the store: EChartStoreDamaged, EChartStoreBusy
// or EChartStoreStep.
[[noreturn]] void FailStoreStep(const QSqlError& error);
// Runs query, prepared or with sql, and throws as FailStoreStep when it fails.
void ExecStoreStep(QSqlQuery& query);
void ExecStoreStep(QSqlQuery& query, const QString& sql);
// The same for a result code of SQLite's own interface, with its message.
[[noreturn]] void FailSqlite(int code, const char* text);

inline constexpr int CurrentSchemaVersion = 3;

// The chart's columns but its id, its folded name and its words, in their order.
extern const char* const ChartColumns;
// The statement that stores a chart: ChartColumns, then its folded name and words,
// each a bound value.
QString InsertChartSql();

// Brings the database from its version up to CurrentSchemaVersion, each step in a
// transaction of its own with the version it reaches. Throws EChartStoreError.
void MigrateSchema(QSqlDatabase& database, int version);
// Lets a file of an older version that may not be changed be read as one of today's
// tables, where what was added since has a fixed default; false where it has not
// and the file must be brought up to date first. Throws EChartStoreError.
bool ReadAsCurrentSchema(QSqlDatabase& database, int version);

// The folded words a chart is found by (name, place and notes, one line each),
// and its folded name, which the list sorts by.
QString ChartWords(const QString& name, const QString& place, const QString& notes);
QString ChartSortName(const QString& name);
// The same of UTF-8 texts, as the import reads them, without a round through QString
// for what is ASCII.
std::string ChartWordsUtf8(std::string_view name, std::string_view place, std::string_view notes);
std::string ChartSortNameUtf8(std::string_view name);
