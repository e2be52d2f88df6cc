// The store's readings of the list's rows: whole, page by page, one by one, and
// their count.

#include "collection/ChartRowReader.h"
#include "collection/ChartSchema.h"
#include "collection/ChartStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// ReadRows takes these columns by position, from 0 for id to 10 for words, so a column added or
// moved here must be moved there too. The text stops after the table's name: callers append their
// own ORDER BY or WHERE, with its leading space.
const char* const RowColumns = "SELECT id, julian_day_ut, year, month, day, time_of_day, name, "
                               "place, zone, sort_name, words FROM charts";

} // namespace

std::vector<TChartRow> TChartStore::ReadRows(QSqlQuery& query) {
    std::vector<TChartRow> rows;
    while (query.next()) {
        rows.push_back({query.value(0).toLongLong(), query.value(1).toDouble(),
                        query.value(2).toInt(), query.value(3).toInt(), query.value(4).toInt(),
                        query.value(5).toDouble(), query.value(6).toString(),
                        query.value(7).toString(), query.value(8).toString(),
                        query.value(9).toString(), query.value(10).toString().toStdString()});
    }
    // next() answers false both at the end and at a failed step, so without this look a list cut
    // short by damage would pass for a whole one.
    if (query.lastError().isValid()) {
        FailStoreStep(query.lastError());
    }
    return rows;
}

std::vector<TChartRow> TChartStore::Rows() {
    return Guarded([this] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        query.setForwardOnly(true);
        // The id settles the order of charts with equal sort names, so they keep their places from
        // one reading to the next.
        ExecStoreStep(query, QString(RowColumns) + " ORDER BY sort_name, id");
        return ReadRows(query);
    });
}

int TChartStore::AppendRowsAfter(TChartRowBlock& rows, std::string_view sortName, int64_t id,
                                 int limit) {
    return Guarded([&] {
        // Measured inside the step, since Guarded may run it twice: a block of 200 rows that fails
        // at 250 is cut back to 200, and the second run appends from there.
        const size_t before = rows.Rows.size();
        const size_t texts = rows.Texts.size();
        try {
            return ReadRowsAfter(SqliteHandle(QSqlDatabase::database(FConnection, false)), rows,
                                 sortName, id, limit);
        } catch (...) {
            // A page read half is read again whole (after a damaged file is moved aside).
            rows.Rows.resize(before);
            rows.Texts.resize(texts);
            throw;
        }
    });
}

void TChartStore::AppendLastRows(TChartRowBlock& rows, int limit) {
    Guarded([&] {
        ReadLastRows(SqliteHandle(QSqlDatabase::database(FConnection, false)), rows, limit);
    });
}

void TChartStore::AppendRowsAbove(TChartRowBlock& rows, int64_t id) {
    Guarded(
        [&] { ReadRowsAbove(SqliteHandle(QSqlDatabase::database(FConnection, false)), rows, id); });
}

int64_t TChartStore::LargestId() {
    return Guarded([this] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        ExecStoreStep(query, "SELECT max(id) FROM charts");
        // max(id) over an empty table gives one row holding NULL, which toLongLong turns into 0.
        return query.next() ? query.value(0).toLongLong() : 0;
    });
}

TChartRow TChartStore::Row(int64_t id) {
    return Guarded([&] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        query.setForwardOnly(true);
        query.prepare(QString(RowColumns) + " WHERE id = ?");
        query.addBindValue(qlonglong{id});
        ExecStoreStep(query);
        const std::vector<TChartRow> rows = ReadRows(query);
        if (rows.empty()) {
            // Guarded neither mends nor rewords this plain error. It also comes when damage had
            // the file moved aside, as the second run then looks in a new, empty collection.
            throw EChartStoreError("The chart is no longer in the collection");
        }
        return rows.front();
    });
}

// SQLite changes this number when another connection commits, not for this connection's own
// changes. It means something only next to an earlier value from the same connection, so values
// from before a reconnect no longer compare.
int64_t TChartStore::DataVersion() {
    return Guarded([this] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        ExecStoreStep(query, "PRAGMA data_version");
        return query.next() ? query.value(0).toLongLong() : 0;
    });
}

int TChartStore::Count() {
    return Guarded([this] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        ExecStoreStep(query, "SELECT count(*) FROM charts");
        return query.next() ? query.value(0).toInt() : 0;
    });
}
