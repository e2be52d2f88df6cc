// The store's import: charts in one transaction through SQLite's own interface,
// their texts bound as the UTF-8 they are, each checked against those stored.

#include "collection/ChartRowReader.h"
#include "collection/ChartSchema.h"
#include "collection/ChartStore.h"
#include "collection/NameOrder.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <algorithm>
#include <sqlite3.h>

namespace {

// How many charts an import stores between two questions whether to go on.
constexpr int ImportStep = 250;

void Exec(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        FailSqlite(sqlite3_extended_errcode(database), sqlite3_errmsg(database));
    }
}

// AAF holds no comma inside a field: a place of the atlas ("Zurich, Zurich,
// Switzerland") comes back from an export with semicolons before its last comma,
// and is the same place all the same.
// The same person whatever the order of the names: "Albert Einstein" is exported as
// "Einstein,Albert" and comes back as "Einstein, Albert".
// Each order sought apart, one after the other: a list after IN would have SQLite
// build a table of its own for the two names at every lookup.
#define STORED_UNDER(name)                                                                         \
    "SELECT 1 FROM charts WHERE name = " name " AND replace(place, ',', ';') = ?2 AND "            \
    "julian_day_ut BETWEEN ?3 AND ?4"
const char* const StoredSql = STORED_UNDER("?1") " UNION ALL " STORED_UNDER("?5") " LIMIT 1";
#undef STORED_UNDER

bool AlreadyStored(TStatement& stored, const TChartRecord& chart) {
    std::string place = chart.Place;
    std::replace(place.begin(), place.end(), ',', ';');
    // Bound texts are read at the step: they live until then.
    const std::string otherOrder =
        NameInOtherOrder(QString::fromStdString(chart.Name)).toStdString();
    stored.Bind(1, chart.Name);
    stored.Bind(2, place);
    sqlite3_bind_double(*stored, 3, chart.JulianDayUT - 1.0 / 86400.0);
    sqlite3_bind_double(*stored, 4, chart.JulianDayUT + 1.0 / 86400.0);
    stored.Bind(5, otherOrder);
    const bool already = stored.Step();
    stored.Reset();
    return already;
}

void Insert(TStatement& insert, const TChartRecord& chart, qint64 now) {
    const std::string sortName = ChartSortNameUtf8(chart.Name);
    const std::string words = ChartWordsUtf8(chart.Name, chart.Place, chart.Notes);
    sqlite3_stmt* statement = *insert;
    int n = 0;
    insert.Bind(++n, chart.Name);
    sqlite3_bind_int(statement, ++n, chart.Year);
    sqlite3_bind_int(statement, ++n, chart.Month);
    sqlite3_bind_int(statement, ++n, chart.Day);
    sqlite3_bind_double(statement, ++n, chart.TimeOfDay);
    for (const std::string* text : {&chart.Zone, &chart.LatitudeText, &chart.LongitudeText}) {
        insert.Bind(++n, *text);
    }
    sqlite3_bind_double(statement, ++n, chart.Latitude);
    sqlite3_bind_double(statement, ++n, chart.Longitude);
    for (const std::string* text :
         {&chart.Place, &chart.Zodiac, &chart.Lot, &chart.Notes, &chart.Source}) {
        insert.Bind(++n, *text);
    }
    sqlite3_bind_double(statement, ++n, chart.JulianDayUT);
    sqlite3_bind_int64(statement, ++n, now);
    sqlite3_bind_int64(statement, ++n, now);
    insert.Bind(++n, ChartSexCaption(chart.Sex));
    insert.Bind(++n, sortName);
    insert.Bind(++n, words);
    insert.Step();
    insert.Reset();
}

} // namespace

TImportCounts TChartStore::Import(const std::vector<TChartRecord>& charts,
                                  const std::function<bool(int)>& goOn) {
    RequireWritable();
    return Guarded([&] { return ImportOnce(charts, goOn); });
}

TImportCounts TChartStore::ImportOnce(const std::vector<TChartRecord>& charts,
                                      const std::function<bool(int)>& goOn) {
    sqlite3* database = SqliteHandle(QSqlDatabase::database(FConnection, false));
    TImportCounts counts;
    Exec(database, "BEGIN IMMEDIATE");
    try {
        TStatement stored(database, StoredSql);
        const std::string sql = InsertChartSql().toStdString();
        TStatement insert(database, sql.c_str());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (size_t i = 0; i < charts.size(); ++i) {
            if (i % ImportStep == 0 && goOn && !goOn(static_cast<int>(i))) {
                Exec(database, "ROLLBACK");
                return TImportCounts{0, 0, true};
            }
            if (AlreadyStored(stored, charts[i])) {
                ++counts.AlreadyStored;
                continue;
            }
            Insert(insert, charts[i], now);
            ++counts.Imported;
        }
        Exec(database, "COMMIT");
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return counts;
}
