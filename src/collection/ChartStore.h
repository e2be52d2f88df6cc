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
// the collection closed, with the reason.
//
// Every change is one transaction; values reach SQL only as bound parameters.
// It lives in the collection module: the program reaches it through
// collection/CollectionModule.h only.

#include "collection/ChartCollection.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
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
    void Save(TChartRecord& chart) override;
    TChartRecord Load(int64_t id) override;
    std::vector<TChartRecord> Charts(const std::vector<int64_t>& ids = {}) override;
    void Delete(const std::vector<int64_t>& ids) override;
    std::vector<TChartRow> Rows() override;
    std::vector<TChartRow> RowsAfter(const QString& sortName, int64_t id, int limit) override;
    TChartRow Row(int64_t id) override;
    int Count() override;
    int64_t DataVersion() override;
    TImportCounts Import(const std::vector<TChartRecord>& charts,
                         const std::function<bool(int)>& goOn = {}) override;
    bool CheckSound() override;
    QString IntegrityCheck() override;
    int SchemaVersion() override;

private:
    void Connect();
    // Pragmas and version; throws EChartStoreError (a damaged file as its own
    // class).
    void Prepare();
    // Prepare; a damaged file is moved aside and a new collection prepared.
    void PrepareOrMoveAside();
    // PrepareOrMoveAside, tried again while another running copy holds the file (at
    // most the busy timeout).
    void PrepareWhenFree();
    void MoveAside(const QString& reason);
    void RequireOpen();
    // Runs step; when it meets a damaged file, moves the file aside, begins a new
    // collection and runs step once more.
    template <class TStep> auto Guarded(TStep step) -> decltype(step());
    std::vector<TChartRow> ReadRows(QSqlQuery& query);
    TImportCounts ImportOnce(const std::vector<TChartRecord>& charts,
                             const std::function<bool(int)>& goOn);

    QString FFile;
    QString FConnection;
    bool FOpen = false;
    QString FMessage;
};
