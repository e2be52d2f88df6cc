// The store's checks of its file (TChartStore::CheckSound): its findings, whether
// its table reads whole for its indexes to be rebuilt, a damaged file moved aside.

#include "collection/ChartSchema.h"
#include "collection/ChartStore.h"
#include "collection/ChartStoreMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>

QStringList TChartStore::QuickCheck() {
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    ExecStoreStep(query, "PRAGMA quick_check");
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

std::function<bool()> TChartStore::SoundnessCheck() const {
    const auto [file, options] = Target();
    const QString connection = FConnection + "-check";
    return [file, options, connection] {
        static std::atomic<int> counter{0};
        const QString name = QString("%1-%2").arg(connection).arg(++counter);
        bool sound = false;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
            database.setDatabaseName(file);
            database.setConnectOptions(options + ";QSQLITE_OPEN_READONLY");
            QSqlQuery query(database);
            sound = database.open() && query.exec("PRAGMA quick_check") && query.next() &&
                    query.value(0).toString() == "ok";
            query.finish();
            database.close();
        }
        QSqlDatabase::removeDatabase(name);
        return sound;
    };
}

bool TChartStore::OnlyIndexesDamaged(const QStringList& findings) {
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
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

int TChartStore::ChartsReadWhole() {
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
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

void TChartStore::Recover(const EChartStoreDamaged& damage) {
    // The file is left as it is: being copied, or kept as the user chose.
    if (FRebuilding) {
        throw EChartStoreError(RebuildingMessage(FFile).toStdString());
    }
    if (FRebuildCancelled) {
        throw EChartStoreError(RebuildCancelledMessage(FFile).toStdString());
    }
    QStringList findings;
    try {
        findings = QuickCheck();
    } catch (const EChartStoreDamaged&) {
        findings = QStringList{"the file cannot be read"};
    }
    const int charts =
        findings != QStringList{"ok"} && OnlyIndexesDamaged(findings) ? ChartsReadWhole() : -1;
    if (charts >= 0) {
        const QString aside = RebuildIndexes(charts);
        if (!aside.isEmpty()) {
            FMessage = IndexesRebuiltMessage(FFile, findings.front(), aside);
            return;
        }
    }
    MoveAside(QString::fromStdString(damage.Message()));
    Connect();
    Prepare();
}

QString TChartStore::MoveFileAside() {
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
        return {};
    }
    // Its journal belongs to it and must never be read into the new file.
    for (const char* journal : {"-wal", "-shm"}) {
        if (QFile::exists(FFile + journal)) {
            QFile::rename(FFile + journal, aside + journal);
        }
    }
    return aside;
}

void TChartStore::MoveAside(const QString& reason) {
    const QString aside = MoveFileAside();
    if (aside.isEmpty()) {
        throw EChartStoreError(reason.toStdString() + "; it could not be moved aside either");
    }
    FReadOnly = false;
    FMessage = QString("The chart collection could not be opened: %1. It was moved to %2 and a "
                       "new collection was started.")
                   .arg(reason, QDir::toNativeSeparators(aside));
}

QString TChartStore::IntegrityCheck() {
    RequireOpen();
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    ExecStoreStep(query, "PRAGMA integrity_check");
    return query.next() ? query.value(0).toString() : QString();
}

int TChartStore::SchemaVersion() {
    RequireOpen();
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    ExecStoreStep(query, "PRAGMA user_version");
    return query.next() ? query.value(0).toInt() : 0;
}
