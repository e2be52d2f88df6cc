/*
 * Keeps charts in an SQLite file: opens it, sets it up, and saves, loads and deletes records. Open
 * decides first whether the file can be written, since the connection's options and the set-up
 * both depend on FReadOnly; it then connects and prepares the tables, waiting for other copies and
 * moving a damaged file aside. Save and Delete pass RequireWritable and do their work in one
 * transaction. Failures travel as EChartStoreError, and Open turns them into FMessage, which
 * RequireOpen throws on. The end of the code offers the store to the program as a module.
 */
#include "collection/ChartStore.h"

#include "collection/ChartRowReader.h"
#include "collection/ChartSchema.h"
#include "collection/ChartStoreMessages.h"
#include "collection/CollectionModule.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Used twice: as SQLite's own wait for a lock, and as the limit after which PrepareWhenFree gives
// up.
constexpr int BusyTimeoutMs = 10000;
// The pause between two tries to set the file up while another copy holds it.
constexpr int BusyRetryMs = 20;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Utf8(const QVariant& value) {
    return value.toString().toStdString();
}

// Binds 21 values by position: the 19 of ChartColumns in their order, then the folded name and the
// words. Both InsertChartSql and the UPDATE in Save rely on this order; a value out of place would
// land in the wrong column. The folded texts are computed here, so they always follow the name,
// place and notes being stored.
void BindChart(QSqlQuery& query, const TChartRecord& chart) {
    const QString name = Text(chart.Name);
    const QString place = Text(chart.Place);
    const QString notes = Text(chart.Notes);
    for (const QVariant& value : {QVariant(name),
                                  QVariant(chart.Year),
                                  QVariant(chart.Month),
                                  QVariant(chart.Day),
                                  QVariant(chart.TimeOfDay),
                                  QVariant(Text(chart.Zone)),
                                  QVariant(Text(chart.LatitudeText)),
                                  QVariant(Text(chart.LongitudeText)),
                                  QVariant(chart.Latitude),
                                  QVariant(chart.Longitude),
                                  QVariant(place),
                                  QVariant(Text(chart.Zodiac)),
                                  QVariant(Text(chart.Lot)),
                                  QVariant(notes),
                                  QVariant(Text(chart.Source)),
                                  QVariant(chart.JulianDayUT),
                                  QVariant(qlonglong{chart.CreatedMs}),
                                  QVariant(qlonglong{chart.ChangedMs}),
                                  QVariant(ChartSexCaption(chart.Sex)),
                                  QVariant(ChartSortName(name)),
                                  QVariant(ChartWords(name, place, notes))}) {
        query.addBindValue(value);
    }
}

// Expects a row of id followed by ChartColumns, as Charts selects it, so each index is the
// column's place in that list counted from 1: name is 1, sex is 19.
TChartRecord ChartOf(const QSqlQuery& row) {
    TChartRecord chart;
    chart.Id = row.value(0).toLongLong();
    chart.Name = Utf8(row.value(1));
    chart.Year = row.value(2).toInt();
    chart.Month = row.value(3).toInt();
    chart.Day = row.value(4).toInt();
    chart.TimeOfDay = row.value(5).toDouble();
    chart.Zone = Utf8(row.value(6));
    chart.LatitudeText = Utf8(row.value(7));
    chart.LongitudeText = Utf8(row.value(8));
    chart.Latitude = row.value(9).toDouble();
    chart.Longitude = row.value(10).toDouble();
    chart.Place = Utf8(row.value(11));
    chart.Zodiac = Utf8(row.value(12));
    chart.Lot = Utf8(row.value(13));
    chart.Notes = Utf8(row.value(14));
    chart.Source = Utf8(row.value(15));
    chart.JulianDayUT = row.value(16).toDouble();
    chart.CreatedMs = row.value(17).toLongLong();
    chart.ChangedMs = row.value(18).toLongLong();
    chart.Sex = ChartSexOfCaption(Utf8(row.value(19)));
    return chart;
}

// Runs work inside one write transaction, rolled back when work throws.
template <class TWork> void InTransaction(QSqlDatabase& database, TWork work) {
    QSqlQuery query(database);
    // Takes the write lock at once, so that work cannot fail halfway on turning a read lock into a
    // write lock. It stands before the try, as there is nothing to roll back when it fails.
    ExecStoreStep(query, "BEGIN IMMEDIATE");
    try {
        work();
        ExecStoreStep(query, "COMMIT");
    } catch (...) {
        // Run without ExecStoreStep on purpose of order: a failure here must not replace the
        // exception that is on its way. A COMMIT that failed is rolled back here too.
        query.exec("ROLLBACK");
        throw;
    }
}

} // namespace

TChartStore::TChartStore(const QString& file, QObject* parent)
    : TChartCollection(parent), FFile(file) {
    // Qt knows connections by name across the program, so each store needs a name of its own; the
    // atomic counter keeps them apart even when stores are made on different threads.
    static std::atomic<int> counter{0};
    FConnection = QString("charts-%1").arg(++counter);
}

TChartStore::~TChartStore() {
    if (QSqlDatabase::contains(FConnection)) {
        // The handle is a temporary that is gone by the end of this statement. Qt requires that no
        // handle to a connection is left when it is removed.
        QSqlDatabase::database(FConnection, false).close();
        QSqlDatabase::removeDatabase(FConnection);
    }
}

// The name and options to open the file with, chosen by FReadOnly and by whether the folder can be
// written. Open must have set FReadOnly before.
std::pair<QString, QString> TChartStore::Target() const {
    QString options = QString("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (!FReadOnly) {
        return {FFile, options};
    }
    options += ";QSQLITE_OPEN_READONLY";
    if (QFileInfo(QFileInfo(FFile).absolutePath()).isWritable()) {
        return {FFile, options};
    }
    // A folder that cannot be written cannot take the journal's shared-memory
    // file: the file is then read as one that does not change.
    return {"file:" + QString::fromLatin1(QUrl::toPercentEncoding(FFile, "/")) + "?immutable=1",
            options + ";QSQLITE_OPEN_URI"};
}

void TChartStore::Connect() {
    // Open may be tried again after a failure, and PrepareOrMoveAside connects a second time, so a
    // connection already registered under this name is used again.
    QSqlDatabase database = QSqlDatabase::contains(FConnection)
                                ? QSqlDatabase::database(FConnection, false)
                                : QSqlDatabase::addDatabase("QSQLITE", FConnection);
    const auto [name, options] = Target();
    database.setDatabaseName(name);
    database.setConnectOptions(options);
    if (!database.open()) {
        FailStoreStep(database.lastError());
    }
}

// Checks the version and makes the tables ready. It may run more than once on a connection, after
// a busy file or a failed opening, so its steps have to stand being repeated.
void TChartStore::Prepare() {
    QSqlDatabase database = QSqlDatabase::database(FConnection, false);
    QSqlQuery query(database);
    ExecStoreStep(query, "PRAGMA user_version");
    // SQLite gives a new, empty file version 0, which makes MigrateSchema run all the steps.
    const int version = query.next() ? query.value(0).toInt() : 0;
    // Tested before anything is written, so a newer file is left as it was.
    if (version > CurrentSchemaVersion) {
        throw EChartStoreError("it was written by a newer version of the program");
    }
    if (FReadOnly) {
        // Read as it is: an older file cannot be brought up to date, only read as today's
        // where what came since has a default.
        if (version < CurrentSchemaVersion && !ReadAsCurrentSchema(database, version)) {
            throw EChartStoreError("it was written by an older version of the program and "
                                   "cannot be brought up to date while you may not write to it");
        }
        // Reads the table once, through the temporary view if there is one, so that a missing or
        // unreadable table shows at opening and not at the first use.
        ExecStoreStep(query, "SELECT count(*) FROM charts");
        return;
    }
    // Has to come before MigrateSchema, as the journal mode cannot be changed to WAL inside a
    // transaction.
    ExecStoreStep(query, "PRAGMA journal_mode = WAL");
    // SQLite does not report an error when it cannot switch: it answers with the mode that stays
    // in force, so the answer must be compared.
    if (!query.next() || query.value(0).toString() != "wal") {
        throw EChartStoreError("its folder does not allow a write-ahead journal");
    }
    // In WAL mode this syncs the journal at each commit, so a saved chart outlasts a power cut.
    // The setting belongs to the connection and is made anew at each opening.
    ExecStoreStep(query, "PRAGMA synchronous = FULL");
    MigrateSchema(database, version);
}

// Busy and step errors carry SQLite's text, so they are turned into sentences here; the others
// already hold their own wording.
QString TChartStore::Said(const EChartStoreError& error) const {
    if (dynamic_cast<const EChartStoreBusy*>(&error) != nullptr) {
        return BusyMessage(FFile);
    }
    if (const auto* step = dynamic_cast<const EChartStoreStep*>(&error)) {
        return StepMessage(step->Code(), FFile, error.Message());
    }
    return QString::fromStdString(error.Message());
}

void TChartStore::PrepareOrMoveAside() {
    try {
        Prepare();
    } catch (const EChartStoreDamaged& damage) {
        MoveAside(QString::fromStdString(damage.Message()));
        Connect();
        // Outside the try, so damage found a second time goes to the caller and does not move
        // files in a loop.
        Prepare();
    }
}

// Repeats the whole preparation while another copy holds the file. That works because
// MigrateSchema rolls back an unfinished step and Prepare reads the version afresh. The time is
// checked only between tries, and a try may itself wait for SQLite's timeout, so the total can
// exceed BusyTimeoutMs.
void TChartStore::PrepareWhenFree() {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            PrepareOrMoveAside();
            return;
        } catch (const EChartStoreBusy&) {
            if (waited.elapsed() > BusyTimeoutMs) {
                throw;
            }
            QThread::msleep(BusyRetryMs);
        }
    }
}

// Does nothing once open. After a failure FOpen stays false, so the next call tries everything
// again and FMessage tells the latest reason.
bool TChartStore::Open() {
    if (FOpen) {
        return true;
    }
    FMessage.clear();
    try {
        const QFileInfo file(FFile);
        const QString folder = file.absolutePath();
        if (file.exists() && !file.isReadable()) {
            throw EChartStoreStep(SqliteCode::CannotOpen, "");
        }
        // A file that does not exist yet is never read-only; its folder is made below. An existing
        // file in a folder that cannot be written counts as read-only even if the file itself is
        // writable, since the journal's files need a place beside it.
        FReadOnly = file.exists() && (!file.isWritable() || !QFileInfo(folder).isWritable());
        if (!FReadOnly && !QDir().mkpath(folder)) {
            throw EChartStoreError("the folder " + QDir::toNativeSeparators(folder).toStdString() +
                                   " cannot be made");
        }
        Connect();
        PrepareWhenFree();
        FOpen = true;
    } catch (const EChartStoreStep& error) {
        QSqlDatabase::database(FConnection, false).close();
        FMessage = Said(error);
    } catch (const EChartStoreError& error) {
        QSqlDatabase::database(FConnection, false).close();
        // The busy message is a whole sentence already; other reasons are put into one together
        // with the file's path.
        FMessage = dynamic_cast<const EChartStoreBusy*>(&error) != nullptr
                       ? Said(error)
                       : QString("The chart collection could not be opened: %1 (%2).")
                             .arg(QString::fromStdString(error.Message()),
                                  QDir::toNativeSeparators(FFile));
    }
    return FOpen;
}

void TChartStore::RequireOpen() {
    if (!Open()) {
        throw EChartStoreError(FMessage.toStdString());
    }
}

void TChartStore::RequireWritable() {
    // Comes first because opening is what sets FReadOnly.
    RequireOpen();
    if (FMending) {
        throw EChartStoreError(MendingMessage(FFile).toStdString());
    }
    if (FMendingCancelled) {
        throw EChartStoreError(MendingCancelledMessage(FFile).toStdString());
    }
    if (FReadOnly) {
        throw EChartStoreError(ReadOnlyMessage(FFile).toStdString());
    }
}

// Works on a copy and assigns chart only at the end, so after a failure the caller's record still
// has its old id and times.
void TChartStore::Save(TChartRecord& chart) {
    RequireWritable();
    chart = Guarded([&] {
        QSqlDatabase database = QSqlDatabase::database(FConnection, false);
        TChartRecord saved = chart;
        saved.ChangedMs = QDateTime::currentMSecsSinceEpoch();
        InTransaction(database, [&] {
            if (saved.Id != 0) {
                QSqlQuery update(database);
                update.prepare("UPDATE charts SET name = ?, year = ?, month = ?, day = ?, "
                               "time_of_day = ?, zone = ?, latitude_text = ?, longitude_text = ?, "
                               "latitude = ?, longitude = ?, place = ?, zodiac = ?, lot = ?, "
                               "notes = ?, source = ?, julian_day_ut = ?, created_ms = ?, "
                               "changed_ms = ?, sex = ?, sort_name = ?, words = ? WHERE id = ?");
                BindChart(update, saved);
                update.addBindValue(qlonglong{saved.Id});
                ExecStoreStep(update);
                // An id names at most one row, so 1 means updated and 0 means the row is gone. The
                // return leaves only the inner work; InTransaction still commits.
                if (update.numRowsAffected() == 1) {
                    return;
                }
            }
            // New, or deleted meanwhile (by another running copy): stored anew.
            saved.CreatedMs =
                saved.Id != 0 && saved.CreatedMs != 0 ? saved.CreatedMs : saved.ChangedMs;
            QSqlQuery insert(database);
            insert.prepare(InsertChartSql());
            BindChart(insert, saved);
            ExecStoreStep(insert);
            saved.Id = insert.lastInsertId().toLongLong();
        });
        return saved;
    });
}

TChartRecord TChartStore::Load(int64_t id) {
    // The list given is never empty here, which matters: Charts takes an empty one to mean all
    // charts.
    const std::vector<TChartRecord> found = Charts({id});
    if (found.empty()) {
        throw EChartStoreError("The chart is no longer in the collection");
    }
    return found.front();
}

// With no ids, returns every chart in the order of the folded name, with the id settling equal
// names. Otherwise the result follows the order of ids; a missing id is left out, so the result
// may be shorter, and an id given twice comes twice.
std::vector<TChartRecord> TChartStore::Charts(const std::vector<int64_t>& ids) {
    return Guarded([&] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        query.setForwardOnly(true);
        std::vector<TChartRecord> charts;
        const QString select = QString("SELECT id, %1 FROM charts").arg(ChartColumns);
        if (ids.empty()) {
            ExecStoreStep(query, select + " ORDER BY sort_name, id");
            while (query.next()) {
                charts.push_back(ChartOf(query));
            }
            return charts;
        }
        query.prepare(select + " WHERE id = ?");
        for (const int64_t id : ids) {
            query.addBindValue(qlonglong{id});
            ExecStoreStep(query);
            if (query.next()) {
                charts.push_back(ChartOf(query));
            }
            // Ends the read of this row before the next id is bound, so the statement does not
            // hold a read lock longer than needed.
            query.finish();
        }
        return charts;
    });
}

// All the ids go in one transaction, so a failure at any of them leaves every chart in place. An
// id that is not there deletes nothing and is no error; unlike in Charts, an empty list means
// none.
void TChartStore::Delete(const std::vector<int64_t>& ids) {
    RequireWritable();
    Guarded([&] {
        QSqlDatabase database = QSqlDatabase::database(FConnection, false);
        InTransaction(database, [&] {
            QSqlQuery query(database);
            query.prepare("DELETE FROM charts WHERE id = ?");
            for (const int64_t id : ids) {
                query.addBindValue(qlonglong{id});
                ExecStoreStep(query);
            }
        });
    });
}

namespace {

TChartCollection* NewStore(const QString& file, QObject* parent) {
    return new TChartStore(file, parent);
}

const TCollectionModule KCollectionModule{NewStore};

} // namespace

// C linkage gives the function a plain name that can be looked up in a loaded library, and the
// default visibility exports it even where other symbols are hidden. The result points to a
// constant of this library: the caller must not free it, nor use it after unloading the library.
extern "C" __attribute__((visibility("default"))) const TCollectionModule*
OrvanelModule_collection() {
    return &KCollectionModule;
}
