// The store's rebuild of damaged indexes: the table's rows copied in steps into a
// fresh file that builds its indexes anew, on a connection of the thread the
// rebuild runner runs it on; the damaged file is only read until the copy is known
// to be sound, and then kept aside.

#include "collection/ChartSchema.h"
#include "collection/ChartStore.h"
#include "collection/ChartStoreMessages.h"

#include <QFile>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace {

// The charts copied between two questions whether to go on: a few milliseconds'
// work, so that Cancel answers at once.
constexpr int RebuildStep = 1000;

const char* const CopyParts[] = {"", "-journal", "-wal", "-shm"};

void RemoveCopy(const QString& copy) {
    for (const char* part : CopyParts) {
        QFile::remove(copy + part);
    }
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
bool CopyRows(QSqlQuery& query, const std::function<bool(int)>& goOn) {
    const QString columns = QString("id, %1, sort_name, words").arg(ChartColumns);
    QSqlQuery last(query);
    QSqlQuery step(query);
    if (!query.exec("BEGIN") ||
        !step.prepare(QString("INSERT INTO main.charts (%1) SELECT %1 FROM damaged.charts NOT "
                              "INDEXED WHERE id > ? ORDER BY id LIMIT %2")
                          .arg(columns)
                          .arg(RebuildStep))) {
        return false;
    }
    qlonglong after = std::numeric_limits<qlonglong>::min();
    int done = 0;
    for (;;) {
        step.addBindValue(after);
        if (!step.exec() || !last.exec("SELECT max(id) FROM main.charts") || !last.next()) {
            break;
        }
        const int copied = step.numRowsAffected();
        after = last.value(0).toLongLong();
        done += copied;
        if (copied < RebuildStep) {
            return query.exec("COMMIT");
        }
        if (!goOn(done)) {
            break;
        }
    }
    query.exec("ROLLBACK");
    return false;
}

// Sound when SQLite finds nothing wrong with the copy and it holds as many charts
// as the damaged table.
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
            made = made && AttachForReading(query, damaged) && CopyRows(query, goOn) &&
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

QString TChartStore::RebuildIndexes(int charts) {
    if (FReadOnly) {
        return {};
    }
    const QString fresh = FFile + "-rebuilt";
    RemoveCopy(fresh);
    bool cancelled = false;
    const TStepWork copy = [damaged = FFile, fresh, connection = FConnection + "-copy",
                            &cancelled](const std::function<bool(int)>& goOn) {
        return CopyCharts(damaged, fresh, connection, [&](int done) {
            cancelled = !goOn(done);
            return !cancelled;
        });
    };
    FRebuilding = true;
    const bool copied =
        FRebuildRunner ? FRebuildRunner(charts, copy) : copy([](int) { return true; });
    FRebuilding = false;
    if (!copied) {
        RemoveCopy(fresh);
        if (cancelled) {
            FRebuildCancelled = true;
            throw EChartStoreError(RebuildCancelledMessage(FFile).toStdString());
        }
        return {};
    }
    return PutInPlace(fresh);
}

QString TChartStore::PutInPlace(const QString& copy) {
    const QString aside = MoveFileAside();
    if (aside.isEmpty() || !QFile::rename(copy, FFile)) {
        QFile::rename(aside, FFile);
        return {};
    }
    Connect();
    Prepare();
    return aside;
}
