#include "collection/ChartStore.h"

#include "collection/ChartSchema.h"
#include "collection/CollectionModule.h"
#include "collection/NameOrder.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr int BusyTimeoutMs = 10000;
// The pause between two tries to set the file up while another copy holds it.
constexpr int BusyRetryMs = 20;
// How many charts an import stores between two questions whether to go on.
constexpr int ImportStep = 250;

void Exec(QSqlQuery& query) {
    if (!query.exec()) {
        FailStoreStep(query.lastError());
    }
}

void Exec(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) {
        FailStoreStep(query.lastError());
    }
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Utf8(const QVariant& value) {
    return value.toString().toStdString();
}

const char* const ChartColumns =
    "name, year, month, day, time_of_day, zone, latitude_text, longitude_text, latitude, "
    "longitude, place, zodiac, lot, notes, source, julian_day_ut, created_ms, changed_ms";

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
                                  QVariant(ChartSortName(name)),
                                  QVariant(ChartWords(name, place, notes))}) {
        query.addBindValue(value);
    }
}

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
    return chart;
}

// Runs work inside one write transaction, rolled back when work throws.
template <class TWork> void InTransaction(QSqlDatabase& database, TWork work) {
    QSqlQuery query(database);
    Exec(query, "BEGIN IMMEDIATE");
    try {
        work();
        Exec(query, "COMMIT");
    } catch (...) {
        query.exec("ROLLBACK");
        throw;
    }
}

} // namespace

TChartStore::TChartStore(const QString& file, QObject* parent)
    : TChartCollection(parent), FFile(file) {
    static std::atomic<int> counter{0};
    FConnection = QString("charts-%1").arg(++counter);
}

TChartStore::~TChartStore() {
    if (QSqlDatabase::contains(FConnection)) {
        QSqlDatabase::database(FConnection, false).close();
        QSqlDatabase::removeDatabase(FConnection);
    }
}

void TChartStore::Connect() {
    QSqlDatabase database = QSqlDatabase::contains(FConnection)
                                ? QSqlDatabase::database(FConnection, false)
                                : QSqlDatabase::addDatabase("QSQLITE", FConnection);
    database.setDatabaseName(FFile);
    database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!database.open()) {
        throw EChartStoreError(database.lastError().text().toStdString());
    }
}

void TChartStore::Prepare() {
    QSqlDatabase database = QSqlDatabase::database(FConnection, false);
    QSqlQuery query(database);
    Exec(query, "PRAGMA user_version");
    const int version = query.next() ? query.value(0).toInt() : 0;
    if (version > CurrentSchemaVersion) {
        throw EChartStoreError("it was written by a newer version of the program");
    }
    Exec(query, "PRAGMA journal_mode = WAL");
    if (!query.next() || query.value(0).toString() != "wal") {
        throw EChartStoreError("its folder does not allow a write-ahead journal");
    }
    Exec(query, "PRAGMA synchronous = FULL");
    MigrateSchema(database, version);
}

template <class TStep> auto TChartStore::Guarded(TStep step) -> decltype(step()) {
    RequireOpen();
    try {
        return step();
    } catch (const EChartStoreDamaged& damage) {
        MoveAside(QString::fromStdString(damage.Message()));
        Connect();
        Prepare();
        return step();
    }
}

bool TChartStore::CheckSound() {
    RequireOpen();
    const QString before = FMessage;
    Guarded([this] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        Exec(query, "PRAGMA quick_check");
        const QString check = query.next() ? query.value(0).toString() : QString("no answer");
        if (check != "ok") {
            // Its first finding, without the heading that names the database.
            const QStringList lines = check.split('\n', Qt::SkipEmptyParts);
            const auto finding = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
                return !line.startsWith("***");
            });
            throw EChartStoreDamaged(
                "the file is damaged (" +
                (finding == lines.end() ? check : finding->trimmed()).toStdString() + ")");
        }
    });
    return FMessage == before;
}

void TChartStore::MoveAside(const QString& reason) {
    QSqlDatabase::database(FConnection, false).close();
    const QFileInfo file(FFile);
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss");
    QString aside;
    for (int n = 1; aside.isEmpty() || QFile::exists(aside); ++n) {
        aside =
            file.dir().filePath(file.completeBaseName() + "-damaged-" + stamp +
                                (n > 1 ? QString("-%1").arg(n) : QString()) + "." + file.suffix());
    }
    if (!QFile::rename(FFile, aside)) {
        throw EChartStoreError(reason.toStdString() + "; it could not be moved aside either");
    }
    // Its journal belongs to it and must never be read into the new file.
    for (const char* journal : {"-wal", "-shm"}) {
        if (QFile::exists(FFile + journal)) {
            QFile::rename(FFile + journal, aside + journal);
        }
    }
    FMessage = QString("The chart collection could not be opened: %1. It was moved to %2 and a "
                       "new collection was started.")
                   .arg(reason, QDir::toNativeSeparators(aside));
}

void TChartStore::PrepareOrMoveAside() {
    try {
        Prepare();
    } catch (const EChartStoreDamaged& damage) {
        MoveAside(QString::fromStdString(damage.Message()));
        Connect();
        Prepare();
    }
}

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

bool TChartStore::Open() {
    if (FOpen) {
        return true;
    }
    FMessage.clear();
    try {
        const QString folder = QFileInfo(FFile).absolutePath();
        if (!QDir().mkpath(folder)) {
            throw EChartStoreError("the folder " + QDir::toNativeSeparators(folder).toStdString() +
                                   " cannot be made");
        }
        Connect();
        PrepareWhenFree();
        FOpen = true;
    } catch (const EChartStoreError& error) {
        QSqlDatabase::database(FConnection, false).close();
        FMessage =
            QString("The chart collection could not be opened: %1 (%2).")
                .arg(QString::fromStdString(error.Message()), QDir::toNativeSeparators(FFile));
    }
    return FOpen;
}

void TChartStore::RequireOpen() {
    if (!Open()) {
        throw EChartStoreError(FMessage.toStdString());
    }
}

void TChartStore::Save(TChartRecord& chart) {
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
                               "changed_ms = ?, sort_name = ?, words = ? WHERE id = ?");
                BindChart(update, saved);
                update.addBindValue(qlonglong{saved.Id});
                Exec(update);
                if (update.numRowsAffected() == 1) {
                    return;
                }
            }
            // New, or deleted meanwhile (by another running copy): stored anew.
            saved.CreatedMs =
                saved.Id != 0 && saved.CreatedMs != 0 ? saved.CreatedMs : saved.ChangedMs;
            QSqlQuery insert(database);
            insert.prepare(QString("INSERT INTO charts (%1, sort_name, words) VALUES "
                                   "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                               .arg(ChartColumns));
            BindChart(insert, saved);
            Exec(insert);
            saved.Id = insert.lastInsertId().toLongLong();
        });
        return saved;
    });
}

TChartRecord TChartStore::Load(int64_t id) {
    const std::vector<TChartRecord> found = Charts({id});
    if (found.empty()) {
        throw EChartStoreError("The chart is no longer in the collection");
    }
    return found.front();
}

std::vector<TChartRecord> TChartStore::Charts(const std::vector<int64_t>& ids) {
    return Guarded([&] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        query.setForwardOnly(true);
        std::vector<TChartRecord> charts;
        const QString select = QString("SELECT id, %1 FROM charts").arg(ChartColumns);
        if (ids.empty()) {
            Exec(query, select + " ORDER BY sort_name, id");
            while (query.next()) {
                charts.push_back(ChartOf(query));
            }
            return charts;
        }
        query.prepare(select + " WHERE id = ?");
        for (const int64_t id : ids) {
            query.addBindValue(qlonglong{id});
            Exec(query);
            if (query.next()) {
                charts.push_back(ChartOf(query));
            }
            query.finish();
        }
        return charts;
    });
}

void TChartStore::Delete(const std::vector<int64_t>& ids) {
    Guarded([&] {
        QSqlDatabase database = QSqlDatabase::database(FConnection, false);
        InTransaction(database, [&] {
            QSqlQuery query(database);
            query.prepare("DELETE FROM charts WHERE id = ?");
            for (const int64_t id : ids) {
                query.addBindValue(qlonglong{id});
                Exec(query);
            }
        });
    });
}

namespace {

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
    if (query.lastError().isValid()) {
        FailStoreStep(query.lastError());
    }
    return rows;
}

std::vector<TChartRow> TChartStore::Rows() {
    return Guarded([this] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        query.setForwardOnly(true);
        Exec(query, QString(RowColumns) + " ORDER BY sort_name, id");
        return ReadRows(query);
    });
}

std::vector<TChartRow> TChartStore::RowsAfter(const QString& sortName, int64_t id, int limit) {
    return Guarded([&] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        query.setForwardOnly(true);
        const bool first = sortName.isEmpty() && id == 0;
        query.prepare(QString(RowColumns) +
                      (first ? "" : " WHERE sort_name > ? OR (sort_name = ? AND id > ?)") +
                      " ORDER BY sort_name, id LIMIT ?");
        if (!first) {
            // Never a null string: that would be bound as NULL, which compares as nothing.
            const QString after = sortName.isNull() ? QString("") : sortName;
            query.addBindValue(after);
            query.addBindValue(after);
            query.addBindValue(qlonglong{id});
        }
        query.addBindValue(limit);
        Exec(query);
        return ReadRows(query);
    });
}

TChartRow TChartStore::Row(int64_t id) {
    return Guarded([&] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        query.setForwardOnly(true);
        query.prepare(QString(RowColumns) + " WHERE id = ?");
        query.addBindValue(qlonglong{id});
        Exec(query);
        const std::vector<TChartRow> rows = ReadRows(query);
        if (rows.empty()) {
            throw EChartStoreError("The chart is no longer in the collection");
        }
        return rows.front();
    });
}

int64_t TChartStore::DataVersion() {
    return Guarded([this] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        Exec(query, "PRAGMA data_version");
        return query.next() ? query.value(0).toLongLong() : 0;
    });
}

int TChartStore::Count() {
    return Guarded([this] {
        QSqlQuery query(QSqlDatabase::database(FConnection, false));
        Exec(query, "SELECT count(*) FROM charts");
        return query.next() ? query.value(0).toInt() : 0;
    });
}

TImportCounts TChartStore::Import(const std::vector<TChartRecord>& charts,
                                  const std::function<bool(int)>& goOn) {
    return Guarded([&] { return ImportOnce(charts, goOn); });
}

TImportCounts TChartStore::ImportOnce(const std::vector<TChartRecord>& charts,
                                      const std::function<bool(int)>& goOn) {
    QSqlDatabase database = QSqlDatabase::database(FConnection, false);
    TImportCounts counts;
    struct TCancelled {};
    try {
        InTransaction(database, [&] {
            QSqlQuery stored(database);
            // AAF holds no comma inside a field: a place of the atlas ("Zurich,
            // Zurich, Switzerland") comes back from an export with semicolons
            // before its last comma, and is the same place all the same.
            // The same person whatever the order of the names: "Albert Einstein"
            // is exported as "Einstein,Albert" and comes back as "Einstein, Albert".
            stored.prepare("SELECT 1 FROM charts WHERE name IN (?, ?) AND "
                           "replace(place, ',', ';') = ? AND "
                           "julian_day_ut BETWEEN ? AND ? LIMIT 1");
            QSqlQuery insert(database);
            insert.prepare(QString("INSERT INTO charts (%1, sort_name, words) VALUES "
                                   "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                               .arg(ChartColumns));
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            for (size_t i = 0; i < charts.size(); ++i) {
                if (i % ImportStep == 0 && goOn && !goOn(static_cast<int>(i))) {
                    throw TCancelled();
                }
                TChartRecord chart = charts[i];
                stored.addBindValue(Text(chart.Name));
                stored.addBindValue(NameInOtherOrder(Text(chart.Name)));
                stored.addBindValue(Text(chart.Place).replace(',', ';'));
                stored.addBindValue(chart.JulianDayUT - 1.0 / 86400.0);
                stored.addBindValue(chart.JulianDayUT + 1.0 / 86400.0);
                Exec(stored);
                const bool already = stored.next();
                stored.finish();
                if (already) {
                    ++counts.AlreadyStored;
                    continue;
                }
                chart.CreatedMs = now;
                chart.ChangedMs = now;
                BindChart(insert, chart);
                Exec(insert);
                ++counts.Imported;
            }
        });
    } catch (const TCancelled&) {
        return TImportCounts{0, 0, true};
    }
    return counts;
}

QString TChartStore::IntegrityCheck() {
    RequireOpen();
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    Exec(query, "PRAGMA integrity_check");
    return query.next() ? query.value(0).toString() : QString();
}

int TChartStore::SchemaVersion() {
    RequireOpen();
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    Exec(query, "PRAGMA user_version");
    return query.next() ? query.value(0).toInt() : 0;
}

namespace {

TChartCollection* NewStore(const QString& file, QObject* parent) {
    return new TChartStore(file, parent);
}

const TCollectionModule KCollectionModule{NewStore};

} // namespace

extern "C" __attribute__((visibility("default"))) const TCollectionModule*
OrvanelModule_collection() {
    return &KCollectionModule;
}
