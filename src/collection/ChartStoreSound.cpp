// The store's mending of its file (TChartStore::CheckSound, and after damage met):
// its indexes rebuilt into a copy put in its place, or a damaged file moved aside.

#include "collection/ChartSchema.h"
#include "collection/ChartStore.h"
#include "collection/ChartStoreMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

// Soundness is told by FMessage: MendIfDamaged leaves it alone when the check finds "ok" and sets
// it when the file was rebuilt or moved aside, so an unchanged message means true. Step and busy
// errors leave here as EChartStoreError.
bool TChartStore::CheckSound() {
    RequireOpen();
    const QString before = FMessage;
    try {
        MendIfDamaged({});
    } catch (const EChartStoreStep& error) {
        throw EChartStoreError(Said(error).toStdString());
    } catch (const EChartStoreBusy& error) {
        throw EChartStoreError(Said(error).toStdString());
    }
    return FMessage == before;
}

// The damage's message becomes the reason, and a reason that is not empty makes MendIfDamaged go
// on even when its own check finds "ok".
void TChartStore::Recover(const EChartStoreDamaged& damage) {
    MendIfDamaged(damage.Message());
}

void TChartStore::MendIfDamaged(const std::string& reason) {
    // The file is left as it is: being mended, or kept as the user chose.
    if (FMending) {
        throw EChartStoreError(MendingMessage(FFile).toStdString());
    }
    if (FMendingCancelled) {
        throw EChartStoreError(MendingCancelledMessage(FFile).toStdString());
    }
    const QString fresh = FFile + "-rebuilt";
    const TMending mending = CheckAndCopy(fresh);
    // A failure is thrown on before anything is renamed, so the file keeps its name and place.
    if (mending.Failure) {
        std::rethrow_exception(mending.Failure);
    }
    if (mending.Cancelled) {
        // The cancel is remembered: later calls stop at the test above and do not check the file
        // again.
        FMendingCancelled = true;
        throw EChartStoreError(MendingCancelledMessage(FFile).toStdString());
    }
    if (reason.empty() && mending.Finding == "ok") {
        return;
    }
    // An empty aside means that no copy was made or that it could not be put in place. Both fall
    // through to moving the file aside and starting a new one.
    const QString aside = mending.Copied ? PutInPlace(fresh) : QString();
    if (!aside.isEmpty()) {
        FMessage = IndexesRebuiltMessage(FFile, mending.Finding, aside);
        return;
    }
    MoveAside(reason.empty() ? "the file is damaged (" + mending.Finding + ")"
                             : QString::fromStdString(reason));
    Connect();
    Prepare();
}

QString TChartStore::PutInPlace(const QString& copy) {
    const QString aside = MoveFileAside();
    if (aside.isEmpty() || !QFile::rename(copy, FFile)) {
        QFile::rename(aside, FFile);
        QFile::remove(copy);
        return {};
    }
    Connect();
    Prepare();
    return aside;
}

QString TChartStore::MoveFileAside() {
    // The connection is closed before the rename, since some platforms refuse to rename an open
    // file; callers have to Connect again afterwards.
    QSqlDatabase::database(FConnection, false).close();
    const QFileInfo file(FFile);
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss");
    QString aside;
    // The first pass always builds a name, and a taken name gets a number: "a.db" becomes
    // "a-damaged-2001-02-03-040506.db", then "a-damaged-2001-02-03-040506-2.db".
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
    // Both texts go in through one arg call, so a "%2" inside the reason is not taken for a place
    // to fill.
    FMessage = QString("The chart collection could not be opened: %1. It was moved to %2 and a "
                       "new collection was started.")
                   .arg(reason, QDir::toNativeSeparators(aside));
}

QString TChartStore::IntegrityCheck() {
    RequireOpen();
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    ExecStoreStep(query, "PRAGMA integrity_check");
    // SQLite answers a sound file with the single row "ok". Of several problems only the first is
    // returned, and no row gives an empty string.
    return query.next() ? query.value(0).toString() : QString();
}

int TChartStore::SchemaVersion() {
    RequireOpen();
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    ExecStoreStep(query, "PRAGMA user_version");
    // SQLite starts a new file at user_version 0, so 0 also stands for a file whose version was
    // never set.
    return query.next() ? query.value(0).toInt() : 0;
}
