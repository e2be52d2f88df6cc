#include "collection/ChartSchema.h"

#include "collection/FoldedText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// SQLite's result codes for a file that is not a database, or a damaged one.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;
// ... and for a file another connection holds.
constexpr int SqliteBusy = 5;

void Exec(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) {
        FailStoreStep(query.lastError());
    }
}

void CreateCharts(QSqlDatabase& database) {
    QSqlQuery query(database);
    Exec(query, "CREATE TABLE charts ("
                "id INTEGER PRIMARY KEY,"
                "name TEXT NOT NULL, year INTEGER NOT NULL, month INTEGER NOT NULL,"
                "day INTEGER NOT NULL, time_of_day REAL NOT NULL, zone TEXT NOT NULL,"
                "latitude_text TEXT NOT NULL, longitude_text TEXT NOT NULL,"
                "latitude REAL NOT NULL, longitude REAL NOT NULL, place TEXT NOT NULL,"
                "zodiac TEXT NOT NULL, lot TEXT NOT NULL, notes TEXT NOT NULL,"
                "source TEXT NOT NULL, julian_day_ut REAL NOT NULL,"
                "created_ms INTEGER NOT NULL, changed_ms INTEGER NOT NULL)");
}

void AddWords(QSqlDatabase& database) {
    QSqlQuery query(database);
    Exec(query, "ALTER TABLE charts ADD COLUMN sort_name TEXT NOT NULL DEFAULT ''");
    Exec(query, "ALTER TABLE charts ADD COLUMN words TEXT NOT NULL DEFAULT ''");
    QSqlQuery rows(database);
    rows.setForwardOnly(true);
    Exec(rows, "SELECT id, name, place, notes FROM charts");
    QSqlQuery update(database);
    update.prepare("UPDATE charts SET sort_name = ?, words = ? WHERE id = ?");
    while (rows.next()) {
        const QString name = rows.value(1).toString();
        update.addBindValue(ChartSortName(name));
        update.addBindValue(ChartWords(name, rows.value(2).toString(), rows.value(3).toString()));
        update.addBindValue(rows.value(0));
        if (!update.exec()) {
            throw EChartStoreError(update.lastError().text().toStdString());
        }
    }
    Exec(query, "CREATE INDEX charts_by_sort_name ON charts (sort_name)");
    Exec(query, "CREATE INDEX charts_by_name_place ON charts (name, place)");
}

} // namespace

QString ChartWords(const QString& name, const QString& place, const QString& notes) {
    return FoldedText(name + '\n' + place + '\n' + notes);
}

QString ChartSortName(const QString& name) {
    return FoldedText(name);
}

void FailStoreStep(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt();
    const std::string text = error.text().toStdString();
    if (code == SqliteCorrupt || code == SqliteNotADatabase) {
        throw EChartStoreDamaged(text);
    }
    if (code == SqliteBusy) {
        throw EChartStoreBusy(text);
    }
    throw EChartStoreError(text);
}

void MigrateSchema(QSqlDatabase& database, int version) {
    using TStep = void (*)(QSqlDatabase&);
    static constexpr TStep Steps[CurrentSchemaVersion] = {CreateCharts, AddWords};
    for (int next = version + 1; next <= CurrentSchemaVersion; ++next) {
        QSqlQuery query(database);
        Exec(query, "BEGIN IMMEDIATE");
        try {
            // Another running copy may have taken the step since the version was read.
            Exec(query, "PRAGMA user_version");
            if (!query.next() || query.value(0).toInt() < next) {
                Steps[next - 1](database);
                // A pragma takes no bound value; the number is the program's own.
                Exec(query, QString("PRAGMA user_version = %1").arg(next));
            }
            Exec(query, "COMMIT");
        } catch (...) {
            query.exec("ROLLBACK");
            throw;
        }
    }
}
