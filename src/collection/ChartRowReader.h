#pragma once
// The list's rows read through SQLite's own interface on the store's connection:
// a million rows go straight from SQLite's UTF-8 into the compact rows, with no
// conversion to Qt's strings and back. Throws as FailSqlite does.

#include "collection/ChartRows.h"

#include <cstdint>
#include <string_view>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// A prepared statement of SQLite's own interface, finalized when it goes. Steps
// throw as FailSqlite does.
class TStatement {
public:
    TStatement(sqlite3* database, const char* sql);
    ~TStatement();
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    sqlite3_stmt* operator*() const { return FStatement; }
    // True for a row, false at the end.
    bool Step();
    // Ready to be bound and stepped again.
    void Reset();
    // Binds text from 1 on; the text must outlive the step.
    void Bind(int index, std::string_view text);

private:
    sqlite3* FDatabase;
    sqlite3_stmt* FStatement = nullptr;
};

// The statement of a page of the list: the rows after (?1, ?2) by folded name and
// id, at most ?3 of them. A row value, so that SQLite seeks in the index by name.
extern const char* const PagedRowsSql;

// The SQLite connection under a QSQLITE connection.
sqlite3* SqliteHandle(const QSqlDatabase& database);

int ReadRowsAfter(sqlite3* database, TChartRowBlock& rows, std::string_view sortName, int64_t id,
                  int limit);
void ReadLastRows(sqlite3* database, TChartRowBlock& rows, int limit);
void ReadRowsAbove(sqlite3* database, TChartRowBlock& rows, int64_t id);
