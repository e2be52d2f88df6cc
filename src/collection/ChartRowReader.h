#pragma once
// The list's rows read through SQLite's own interface on the store's connection:
// a million rows go straight from SQLite's UTF-8 into the compact rows, with no
// conversion to Qt's strings and back. Throws as FailSqlite does.

#include "collection/ChartRows.h"

#include <cstdint>
#include <string_view>

class QSqlDatabase;
struct sqlite3;

// The statement of a page of the list: the rows after (?1, ?2) by folded name and
// id, at most ?3 of them. A row value, so that SQLite seeks in the index by name.
extern const char* const PagedRowsSql;

// The SQLite connection under a QSQLITE connection.
sqlite3* SqliteHandle(const QSqlDatabase& database);

int ReadRowsAfter(sqlite3* database, TChartRowBlock& rows, std::string_view sortName, int64_t id,
                  int limit);
void ReadLastRows(sqlite3* database, TChartRowBlock& rows, int limit);
void ReadRowsAbove(sqlite3* database, TChartRowBlock& rows, int64_t id);
