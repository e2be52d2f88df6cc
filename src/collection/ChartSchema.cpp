/*
 * Brings a chart database from an earlier version up to today's tables, supplies the insert
 * statement and the folded texts that go into them, and sorts SQLite's failures into the
 * exceptions the store acts on. A new file takes the same road as an old one: MigrateSchema starts
 * after the file's version and runs the remaining steps in order. Failed steps pass through
 * FailStoreStep to FailSqlite, which picks the exception by the result code.
 */
#include "collection/ChartSchema.h"

#include "collection/FoldedText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// The order is relied on elsewhere: InsertChartSql counts these commas, while BindChart and
// ChartOf in ChartStore.cpp go by position. A new column has to be added in those two and in the
// UPDATE of Save as well.
const char* const ChartColumns =
    "name, year, month, day, time_of_day, zone, latitude_text, longitude_text, latitude, "
    "longitude, place, zodiac, lot, notes, source, julian_day_ut, created_ms, changed_ms, sex";

namespace {

// Must stay as version 1 was, since a new file runs the later steps too: a column added both here
// and by a later ALTER TABLE would make that step fail.
void CreateCharts(QSqlDatabase& database) {
    QSqlQuery query(database);
    ExecStoreStep(query, "CREATE TABLE charts ("
                         "id INTEGER PRIMARY KEY,"
                         "name TEXT NOT NULL, year INTEGER NOT NULL, month INTEGER NOT NULL,"
                         "day INTEGER NOT NULL, time_of_day REAL NOT NULL, zone TEXT NOT NULL,"
                         "latitude_text TEXT NOT NULL, longitude_text TEXT NOT NULL,"
                         "latitude REAL NOT NULL, longitude REAL NOT NULL, place TEXT NOT NULL,"
                         "zodiac TEXT NOT NULL, lot TEXT NOT NULL, notes TEXT NOT NULL,"
                         "source TEXT NOT NULL, julian_day_ut REAL NOT NULL,"
                         "created_ms INTEGER NOT NULL, changed_ms INTEGER NOT NULL)");
}

// The folded texts come from the program's own folding, so the columns start empty and are then
// filled row by row.
void AddWords(QSqlDatabase& database) {
    QSqlQuery query(database);
    ExecStoreStep(query, "ALTER TABLE charts ADD COLUMN sort_name TEXT NOT NULL DEFAULT ''");
    ExecStoreStep(query, "ALTER TABLE charts ADD COLUMN words TEXT NOT NULL DEFAULT ''");
    QSqlQuery rows(database);
    rows.setForwardOnly(true);
    ExecStoreStep(rows, "SELECT id, name, place, notes FROM charts");
    QSqlQuery update(database);
    update.prepare("UPDATE charts SET sort_name = ?, words = ? WHERE id = ?");
    while (rows.next()) {
        const QString name = rows.value(1).toString();
        update.addBindValue(ChartSortName(name));
        update.addBindValue(ChartWords(name, rows.value(2).toString(), rows.value(3).toString()));
        update.addBindValue(rows.value(0));
        if (!update.exec()) {
            FailStoreStep(update.lastError());
        }
    }
    // Built after the loop, so that the index is made once from the finished names and not changed
    // with each update.
    ExecStoreStep(query, "CREATE INDEX charts_by_sort_name ON charts (sort_name)");
    ExecStoreStep(query, "CREATE INDEX charts_by_name_place ON charts (name, place)");
}

void AddSex(QSqlDatabase& database) {
    QSqlQuery query(database);
    // SQLite accepts a NOT NULL column on an existing table only with a default that is not null.
    // ReadAsCurrentSchema gives the same 'Unknown' to files that cannot be altered, so the two
    // must agree.
    ExecStoreStep(query, "ALTER TABLE charts ADD COLUMN sex TEXT NOT NULL DEFAULT 'Unknown'");
}

} // namespace

QString InsertChartSql() {
    const QString columns = QString(ChartColumns) + ", sort_name, words";
    QStringList values;
    // One placeholder more than there are commas: 21 columns have 20 commas, so column runs from 0
    // to 20.
    for (qsizetype column = 0; column <= columns.count(','); ++column) {
        values.append("?");
    }
    return "INSERT INTO charts (" + columns + ") VALUES (" + values.join(", ") + ")";
}

bool ReadAsCurrentSchema(QSqlDatabase& database, int version) {
    static_assert(CurrentSchemaVersion == 3, "say how an older file reads as today's");
    // Only the sex came since the second version, unknown for every chart before it;
    // the first version's words were computed when it was brought up to date.
    if (version != 2) {
        return false;
    }
    // The connection's own view stands for the file's table in every statement of this
    // connection; nothing is written to the file.
    QSqlQuery query(database);
    // An unqualified name finds the temporary view before the file's table, so main. is needed for
    // the view to read the table and not itself.
    ExecStoreStep(query, "CREATE TEMP VIEW IF NOT EXISTS charts AS SELECT *, 'Unknown' AS sex "
                         "FROM main.charts");
    return true;
}

// The line breaks keep a word from matching across the end of one text and the start of the next.
// They are the 2 in the reserved size: "Ann", "Rome" and "x" take 3 + 4 + 1 + 2 = 10 bytes.
std::string ChartWordsUtf8(std::string_view name, std::string_view place, std::string_view notes) {
    std::string lines;
    lines.reserve(name.size() + place.size() + notes.size() + 2);
    lines.append(name).append(1, '\n').append(place).append(1, '\n').append(notes);
    return FoldedUtf8(lines);
}

std::string ChartSortNameUtf8(std::string_view name) {
    return FoldedUtf8(name);
}

QString ChartWords(const QString& name, const QString& place, const QString& notes) {
    return QString::fromStdString(
        ChartWordsUtf8(name.toStdString(), place.toStdString(), notes.toStdString()));
}

QString ChartSortName(const QString& name) {
    return QString::fromStdString(ChartSortNameUtf8(name.toStdString()));
}

void FailSqlite(int code, const char* text) {
    // The extended codes (SQLITE_CORRUPT_INDEX, ...) carry their primary one below.
    const int primary = code & 0xFF;
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xFF is 11, Corrupt.
    if (primary == SqliteCode::Corrupt || primary == SqliteCode::NotADatabase) {
        throw EChartStoreDamaged(text);
    }
    if (primary == SqliteCode::Busy || primary == SqliteCode::Locked) {
        throw EChartStoreBusy(text);
    }
    throw EChartStoreStep(primary, text);
}

void FailStoreStep(const QSqlError& error) {
    // A code that is not a number becomes 0 and so ends as an EChartStoreStep.
    FailSqlite(error.nativeErrorCode().toInt(), error.text().toUtf8().constData());
}

void ExecStoreStep(QSqlQuery& query) {
    if (!query.exec()) {
        FailStoreStep(query.lastError());
    }
}

void ExecStoreStep(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) {
        FailStoreStep(query.lastError());
    }
}

void MigrateSchema(QSqlDatabase& database, int version) {
    using TStep = void (*)(QSqlDatabase&);
    static constexpr TStep Steps[CurrentSchemaVersion] = {CreateCharts, AddWords, AddSex};
    for (int next = version + 1; next <= CurrentSchemaVersion; ++next) {
        QSqlQuery query(database);
        // Takes the write lock before the version is read again, so no other copy can change it
        // between the check and the step.
        ExecStoreStep(query, "BEGIN IMMEDIATE");
        try {
            // Another running copy may have taken the step since the version was read.
            ExecStoreStep(query, "PRAGMA user_version");
            // If this copy read version 1 and another has since reached 3, next is 2, the step is
            // skipped and an empty transaction is committed. The new version is written in the
            // same transaction as the tables, so a rollback undoes both.
            if (!query.next() || query.value(0).toInt() < next) {
                Steps[next - 1](database);
                // A pragma takes no bound value; the number is the program's own.
                ExecStoreStep(query, QString("PRAGMA user_version = %1").arg(next));
            }
            ExecStoreStep(query, "COMMIT");
        } catch (...) {
            query.exec("ROLLBACK");
            throw;
        }
    }
}
