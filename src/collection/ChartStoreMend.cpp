// The store's checks of its file on a thread of their own, and the work of mending
// it: its findings, whether only indexes are damaged over a table that reads whole,
// and then the table's rows copied in steps into a fresh file that builds its
// indexes anew. Each runs on connections of the thread it runs on (Qt's
// connections belong to one thread each); the damaged file is only read.

#include "collection/ChartSchema.h"
#include "collection/ChartStore.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <limits>

namespace {

// The charts copied between two questions whether to go on: a few milliseconds'
// work, so that Cancel answers at once.
constexpr int CopyStep = 1000;

const char* const CopyParts[] = {"", "-journal", "-wal", "-shm"};

void RemoveCopy(const QString& copy) {
    for (const char* part : CopyParts) {
        QFile::remove(copy + part);
    }
}

// A connection of this thread's own to file for reading only, named after base.
class TReading {
public:
    TReading(const QString& base, const QString& file, const QString& options) {
        static std::atomic<int> counter{0};
        FName = QString("%1-%2").arg(base).arg(++counter);
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", FName);
        database.setDatabaseName(file);
        database.setConnectOptions(options + ";QSQLITE_OPEN_READONLY");
        database.open();
    }
    ~TReading() {
        QSqlDatabase::database(FName, false).close();
        QSqlDatabase::removeDatabase(FName);
    }
    TReading(const TReading&) = delete;
    TReading& operator=(const TReading&) = delete;
    QSqlDatabase Database() const { return QSqlDatabase::database(FName, false); }

private:
    QString FName;
};

// PRAGMA quick_check's findings, {"ok"} for a sound file.
QStringList QuickCheck(const QSqlDatabase& database) {
    QSqlQuery query(database);
    try {
        ExecStoreStep(query, "PRAGMA quick_check");
    } catch (const EChartStoreDamaged&) {
        return {"the file cannot be read"};
    }
    QStringList findings;
    while (query.next()) {
        // Without the heading that names the database.
        for (const QString& line : query.value(0).toString().split('\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith("***")) {
                findings.append(line.trimmed());
            }
        }
    }
    return findings.isEmpty() ? QStringList{"no answer"} : findings;
}

// True when every finding lies in an index: in a page outside the table's tree, or
// about an index's entries.
bool OnlyIndexesDamaged(const QSqlDatabase& database, const QStringList& findings) {
    QSqlQuery query(database);
    // The pages of the table, as SQLite's own page statistics walk its tree.
    if (!query.exec("SELECT pageno FROM dbstat WHERE name = 'charts'")) {
        return false;
    }
    QSet<int> table;
    while (query.next()) {
        table.insert(query.value(0).toInt());
    }
    if (query.lastError().isValid()) {
        return false;
    }
    static const QRegularExpression page("\\b[Pp]age (\\d+)");
    static const QRegularExpression index("\\bindex \\w+");
    return std::all_of(findings.begin(), findings.end(), [&](const QString& finding) {
        const QRegularExpressionMatch match = page.match(finding);
        return match.hasMatch() ? !table.contains(match.captured(1).toInt())
                                : index.match(finding).hasMatch();
    });
}

// How many charts there are when every chart's row reads whole from the table, past
// its indexes; -1 when one does not.
int ChartsReadWhole(const QSqlDatabase& database) {
    QSqlQuery query(database);
    // Every column of every row decoded, overflow pages too, from the table itself.
    const bool whole =
        query.exec("SELECT count(*), total(length(name) + length(zone) + length(latitude_text) "
                   "+ length(longitude_text) + length(place) + length(zodiac) + length(lot) "
                   "+ length(notes) + length(source) + length(sort_name) + length(words) + "
                   "year + month + day + time_of_day + latitude + longitude + julian_day_ut "
                   "+ created_ms + changed_ms) FROM charts NOT INDEXED") &&
        query.next();
    return whole ? query.value(0).toInt() : -1;
}

// The damaged file attached for reading only: nothing of it may change before the
// copy takes its place.
bool AttachForReading(QSqlQuery& query, const QString& damaged) {
    query.prepare("ATTACH DATABASE ? AS damaged");
    query.addBindValue("file:" + QString::fromLatin1(QUrl::toPercentEncoding(damaged, "/")) +
                       "?mode=ro");
    return query.exec();
}

// Row by row from the table alone, in the order of its ids, one step after another
// in one transaction of the copy; false when goOn stopped it or a step failed.
bool CopyRows(const QSqlDatabase& database, const std::function<bool(int)>& goOn) {
    const QString columns = QString("id, %1, sort_name, words").arg(ChartColumns);
    QSqlQuery query(database);
    QSqlQuery last(database);
    QSqlQuery step(database);
    if (!query.exec("BEGIN") ||
        !step.prepare(QString("INSERT INTO main.charts (%1) SELECT %1 FROM damaged.charts NOT "
                              "INDEXED WHERE id > ? ORDER BY id LIMIT %2")
                          .arg(columns)
                          .arg(CopyStep))) {
        return false;
    }
    qlonglong after = std::numeric_limits<qlonglong>::min();
    int done = 0;
    while (goOn(done)) {
        step.addBindValue(after);
        if (!step.exec() || !last.exec("SELECT max(id) FROM main.charts") || !last.next()) {
            break;
        }
        const int copied = step.numRowsAffected();
        after = last.value(0).toLongLong();
        done += copied;
        if (copied < CopyStep) {
            return query.exec("COMMIT");
        }
    }
    query.exec("ROLLBACK");
    return false;
}

// Sound when SQLite finds nothing wrong with the copy and it holds as many charts as
// the damaged table.
bool SoundCopy(QSqlQuery& query) {
    return query.exec("PRAGMA main.quick_check") && query.next() &&
           query.value(0).toString() == "ok" && !query.next() &&
           query.exec("SELECT (SELECT count(*) FROM main.charts) = (SELECT count(*) FROM "
                      "damaged.charts NOT INDEXED)") &&
           query.next() && query.value(0).toBool();
}

// Makes copy a new collection holding every chart's row as the damaged table holds
// it; true when it is whole and sound.
bool CopyCharts(const QString& damaged, const QString& copy, const QString& connection,
                const std::function<bool(int)>& goOn) {
    bool made = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(copy);
        database.setConnectOptions("QSQLITE_OPEN_URI");
        try {
            made = database.open();
            MigrateSchema(database, 0);
            QSqlQuery query(database);
            made = made && AttachForReading(query, damaged) && CopyRows(database, goOn) &&
                   SoundCopy(query);
            query.exec("DETACH DATABASE damaged");
        } catch (const EChartStoreError&) {
            made = false;
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return made;
}

} // namespace

std::function<bool()> TChartStore::SoundnessCheck() const {
    const auto [file, options] = Target();
    const QString connection = FConnection + "-check";
    return [file, options, connection] {
        const TReading reading(connection, file, options);
        QSqlQuery query(reading.Database());
        return query.exec("PRAGMA quick_check") && query.next() &&
               query.value(0).toString() == "ok";
    };
}

TChartStore::TMending TChartStore::CheckAndCopy(const QString& copy) {
    RemoveCopy(copy);
    TMending mending;
    const TStepWork work = [&, target = Target(), copying = !FReadOnly,
                            connection = FConnection](const std::function<bool(int, int)>& goOn) {
        try {
            int charts = -1;
            {
                const TReading reading(connection + "-mend", target.first, target.second);
                const QStringList findings = QuickCheck(reading.Database());
                mending.Finding = findings.front();
                if (findings == QStringList{"ok"} || !goOn(0, 0) ||
                    !OnlyIndexesDamaged(reading.Database(), findings) || !goOn(0, 0)) {
                    return;
                }
                charts = copying ? ChartsReadWhole(reading.Database()) : -1;
            }
            mending.Copied =
                charts >= 0 && CopyCharts(FFile, copy, connection + "-copy",
                                          [&](int done) { return goOn(done, charts); });
        } catch (...) {
            mending.Failure = std::current_exception();
        }
    };
    // What goOn answered last: no once the user stopped the work.
    bool going = true;
    const TStepWork asked = [&](const std::function<bool(int, int)>& goOn) {
        work([&](int done, int total) { return going = goOn(done, total); });
    };
    FMending = true;
    if (FMendingRunner) {
        FMendingRunner(asked);
    } else {
        asked([](int, int) { return true; });
    }
    FMending = false;
    mending.Cancelled = !going;
    if (!mending.Copied) {
        RemoveCopy(copy);
    }
    return mending;
}
