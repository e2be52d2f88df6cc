#pragma once
// The chart collection: the one owner of its SQLite connection (Qt's QSQLITE).
//
// The file is charts.sqlite in the program's data folder (DefaultCollectionFile).
// Nothing is opened before Open. Open creates the folder and the file, brings the
// tables to the current version, and sets a write-ahead journal, full syncing (a
// committed change survives the program being killed) and a busy timeout, so that
// two running copies can both save. A file that is not a database or is damaged
// (found at opening, by CheckSound, or by any later step that meets a damaged
// page) is moved aside under a dated name, never deleted, and a new collection
// begins, where the step is done again; a folder that cannot be written leaves
// the collection closed, with the reason. A file of indexes damaged over a table
// that reads whole has its indexes rebuilt instead, keeping every chart. The
// checking and mending run through the mending runner the windows give (off their
// thread, with Cancel); cancelled, the file stays as it was, for reading only. A
// file the user may read but not write (or in a folder they may not write) opens for
// reading only; one of the version before is read as today's tables (its charts'
// sex unknown), an older one is refused with the reason.
//
// Every change is one transaction; values reach SQL only as bound parameters.
// It lives in the collection module: the program reaches it through
// collection/CollectionModule.h only.

#include "collection/ChartCollection.h"
#include "collection/ChartSchema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TChartStore : public TChartCollection {
    Q_OBJECT
public:
    explicit TChartStore(const QString& file, QObject* parent = nullptr);
    ~TChartStore() override;

    // What each does: collection/ChartCollection.h.
    bool Open() override;
    bool IsOpen() const override { return FOpen; }
    QString Message() const override { return FMessage; }
    QString File() const override { return FFile; }
    bool ReadOnly() const override { return FReadOnly || FMendingCancelled; }
    void Save(TChartRecord& chart) override;
    TChartRecord Load(int64_t id) override;
    std::vector<TChartRecord> Charts(const std::vector<int64_t>& ids = {}) override;
    void Delete(const std::vector<int64_t>& ids) override;
    std::vector<TChartRow> Rows() override;
    int AppendRowsAfter(TChartRowBlock& rows, std::string_view sortName, int64_t id,
                        int limit) override;
    void AppendLastRows(TChartRowBlock& rows, int limit) override;
    void AppendRowsAbove(TChartRowBlock& rows, int64_t id) override;
    int64_t LargestId() override;
    TChartRow Row(int64_t id) override;
    int Count() override;
    int64_t DataVersion() override;
    TImportCounts Import(const std::vector<TChartRecord>& charts,
                         const std::function<bool(int)>& goOn = {}) override;
    bool CheckSound() override;
    void SetMendingRunner(TStepWorkRunner runner) override { FMendingRunner = std::move(runner); }
    std::function<bool()> SoundnessCheck() const override;
    QString IntegrityCheck() override;
    int SchemaVersion() override;

private:
    void Connect();
    // The file's name and the connection's options as Connect opens it.
    std::pair<QString, QString> Target() const;
    // Pragmas and version; throws EChartStoreError (a damaged file as its own
    // class).
    void Prepare();
    // Prepare; a damaged file is moved aside and a new collection prepared.
    void PrepareOrMoveAside();
    // PrepareOrMoveAside, tried again while another running copy holds the file (at
    // most the busy timeout).
    void PrepareWhenFree();
    void MoveAside(const QString& reason);
    // After damage met: MendIfDamaged, the file moved aside for reason when it
    // cannot be mended.
    void Recover(const EChartStoreDamaged& damage);
    // The file checked off this thread (through the mending runner); damaged
    // indexes over a table that reads whole rebuilt, else the file moved aside and a
    // new collection begun; Message() says which. Throws when mending was
    // cancelled.
    void MendIfDamaged(const std::string& reason);
    // What the mending work found and did (ChartStoreMend.cpp): the first finding
    // of the check ("ok" for a sound file), whether copy now holds every chart
    // with sound indexes, whether it was cancelled, and what it threw.
    struct TMending {
        QString Finding;
        bool Copied = false;
        bool Cancelled = false;
        std::exception_ptr Failure;
    };
    TMending CheckAndCopy(const QString& copy);
    // Puts the sound copy in the file's place, the file moved aside; where to
    // (empty when the file stays as it was).
    QString PutInPlace(const QString& copy);
    // Closes the file and moves it aside under a dated name; where to, empty when
    // it cannot be moved.
    QString MoveFileAside();
    void RequireOpen();
    // RequireOpen, and throws when the collection may only be read.
    void RequireWritable();
    // The error's sentence for the user.
    QString Said(const EChartStoreError& error) const;
    // Runs step; when it meets a damaged file, mends it (Recover) and runs step
    // once more.
    template <class TStep> auto Guarded(TStep step) -> decltype(step());
    std::vector<TChartRow> ReadRows(QSqlQuery& query);
    TImportCounts ImportOnce(const std::vector<TChartRecord>& charts,
                             const std::function<bool(int)>& goOn);

    QString FFile;
    QString FConnection;
    bool FOpen = false;
    bool FReadOnly = false;
    QString FMessage;
    TStepWorkRunner FMendingRunner;
    // While the file is mended nothing may change it; once its mending was
    // cancelled, it is only read.
    bool FMending = false;
    bool FMendingCancelled = false;
};

template <class TStep> auto TChartStore::Guarded(TStep step) -> decltype(step()) {
    RequireOpen();
    try {
        try {
            return step();
        } catch (const EChartStoreDamaged& damage) {
            Recover(damage);
            return step();
        }
    } catch (const EChartStoreStep& error) {
        throw EChartStoreError(Said(error).toStdString());
    } catch (const EChartStoreBusy& error) {
        throw EChartStoreError(Said(error).toStdString());
    }
}
