/*
 * Reads chart rows through SQLite's C interface and appends them to a compact row block. The three
 * readers differ in their SQL and bound values but share one column list and ReadAll, which steps
 * a TStatement to its end. Texts pass from SQLite as views and are copied by the block's Append
 * before the next step. Errors in preparing or stepping are thrown through FailSqlite, and the
 * statement is finalized as its object goes.
 */
#include "collection/ChartRowReader.h"

#include "collection/ChartSchema.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <sqlite3.h>

// A macro, so that the compiler joins it to each query's ending as one literal. ReadAll reads
// these columns by number, so a change of order here must be made there too.
#define ROW_COLUMNS                                                                                \
    "SELECT id, julian_day_ut, time_of_day, year, month, day, name, place, zone, sort_name, "      \
    "words FROM charts "

// The comparison is strict and goes by name, then id: after ("anna", 5) come ("anna", 7) and
// ("bob", 2), but not ("anna", 5) again. Charts of the same name are thus neither skipped nor
// repeated between pages.
const char* const PagedRowsSql =
    ROW_COLUMNS "WHERE (sort_name, id) > (?1, ?2) ORDER BY sort_name, id LIMIT ?3";

TStatement::TStatement(sqlite3* database, const char* sql) : FDatabase(database) {
    const int code = sqlite3_prepare_v2(database, sql, -1, &FStatement, nullptr);
    if (code != SQLITE_OK) {
        // The destructor does not run when a constructor throws, but a failed prepare leaves no
        // statement to finalize.
        FailSqlite(code, sqlite3_errmsg(database));
    }
}

TStatement::~TStatement() {
    sqlite3_finalize(FStatement);
}

bool TStatement::Step() {
    const int code = sqlite3_step(FStatement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        // The details are read from the connection at once, before another call on it can replace
        // them.
        FailSqlite(sqlite3_extended_errcode(FDatabase), sqlite3_errmsg(FDatabase));
    }
    return code == SQLITE_ROW;
}

void TStatement::Reset() {
    // Bound values survive a reset, so only those that change need binding again.
    sqlite3_reset(FStatement);
}

void TStatement::Bind(int index, std::string_view text) {
    // Never a null pointer: that would bind NULL, which compares as nothing.
    sqlite3_bind_text(FStatement, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

namespace {

// Both keys run backwards so that LIMIT keeps the end of the list; ReadLastRows turns the rows
// round again.
const char* const LastRowsSql = ROW_COLUMNS "ORDER BY sort_name DESC, id DESC LIMIT ?1";
const char* const RowsAboveSql = ROW_COLUMNS "WHERE id > ?1 ORDER BY sort_name, id";

std::string_view Column(sqlite3_stmt* statement, int column) {
    // The text is asked for before its size, so that the size is that of the UTF-8 form. The view
    // holds only until the statement steps, resets or is finalized; a NULL column gives an empty
    // one.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr
               ? std::string_view()
               : std::string_view(text,
                                  static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

int ReadAll(TStatement& statement, TChartRowBlock& rows) {
    int count = 0;
    while (statement.Step()) {
        sqlite3_stmt* row = *statement;
        TChartRowBlock::TRow fixed;
        fixed.Id = sqlite3_column_int64(row, 0);
        fixed.JulianDayUT = sqlite3_column_double(row, 1);
        fixed.TimeOfDay = sqlite3_column_double(row, 2);
        fixed.Year = sqlite3_column_int(row, 3);
        fixed.Month = static_cast<uint8_t>(sqlite3_column_int(row, 4));
        fixed.Day = static_cast<uint8_t>(sqlite3_column_int(row, 5));
        // Append works out the text offsets and the place and zone indexes itself, so fixed leaves
        // them at their defaults. If a later step throws, the rows already appended stay in the
        // block.
        rows.Append(fixed, Column(row, 6), Column(row, 7), Column(row, 8), Column(row, 9),
                    Column(row, 10));
        ++count;
    }
    return count;
}

} // namespace

sqlite3* SqliteHandle(const QSqlDatabase& database) {
    const QVariant handle = database.driver()->handle();
    // The cast below is right only for a handle of exactly this type, so another driver's is
    // refused like a closed connection. The pointer still belongs to Qt's connection: it must not
    // be closed here or used after that closes.
    if (!database.isOpen() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        throw EChartStoreError("the collection is not open");
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

int ReadRowsAfter(sqlite3* database, TChartRowBlock& rows, std::string_view sortName, int64_t id,
                  int limit) {
    TStatement statement(database, PagedRowsSql);
    statement.Bind(1, sortName);
    sqlite3_bind_int64(*statement, 2, id);
    sqlite3_bind_int(*statement, 3, limit);
    return ReadAll(statement, rows);
}

void ReadLastRows(sqlite3* database, TChartRowBlock& rows, int limit) {
    TStatement statement(database, LastRowsSql);
    sqlite3_bind_int(*statement, 1, limit);
    // Of the names a to e with a limit of 2 this holds e, d, and the loop appends d, e. Appending
    // from another block looks up places and zones again, as their indexes mean nothing outside
    // their own block. If reading throws, rows is untouched.
    TChartRowBlock reversed;
    ReadAll(statement, reversed);
    for (auto row = reversed.Rows.rbegin(); row != reversed.Rows.rend(); ++row) {
        rows.Append(reversed, *row);
    }
}

void ReadRowsAbove(sqlite3* database, TChartRowBlock& rows, int64_t id) {
    TStatement statement(database, RowsAboveSql);
    sqlite3_bind_int64(*statement, 1, id);
    ReadAll(statement, rows);
}
