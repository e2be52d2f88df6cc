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
// Errors are EChartStoreError with a sentence for the user.

#include "chart/ChartRecord.h"
#include "collection/ChartStoreError.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the list shows of a chart, and the folded words it is found by.
struct TChartRow {
    int64_t Id = 0;
    double JulianDayUT = 0.0;
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    double TimeOfDay = 0.0;
    QString Name;
    QString Place;
    QString Zone;
    QString SortName;
    // Folded name, place and notes, a line each, in UTF-8: the list searches them
    // as bytes, and a chart is read once but searched at every keystroke.
    std::string Words;
};

struct TImportCounts {
    int Imported = 0;
    int AlreadyStored = 0;
    bool Cancelled = false;
};

// $XDG_DATA_HOME/orvanel/charts.sqlite (by default ~/.local/share/orvanel).
QString DefaultCollectionFile();

class TChartStore : public QObject {
    Q_OBJECT
public:
    explicit TChartStore(const QString& file, QObject* parent = nullptr);
    ~TChartStore() override;

    // Opens the collection; true when it is open. Message() then holds what the
    // user must be told (a damaged file moved aside, or why it cannot be opened),
    // empty when all went well. Opening an open store does nothing.
    bool Open();
    bool IsOpen() const { return FOpen; }
    QString Message() const { return FMessage; }
    QString File() const { return FFile; }

    // Stores a chart: a new one when its Id is 0 (or no longer stored), which
    // gives it its Id and creation time; each save sets the time of change.
    void Save(TChartRecord& chart);
    TChartRecord Load(int64_t id);
    // The charts of ids, or every chart for none, in list order (by name).
    std::vector<TChartRecord> Charts(const std::vector<int64_t>& ids = {});
    void Delete(const std::vector<int64_t>& ids);
    // Every chart's row, sorted by folded name (then id).
    std::vector<TChartRow> Rows();
    // Up to limit rows in the same order, from the one after (sortName, id); from
    // the first for an empty sortName and id 0.
    std::vector<TChartRow> RowsAfter(const QString& sortName, int64_t id, int limit);
    TChartRow Row(int64_t id);
    int Count();
    // Changes whenever another connection (another running copy) has committed a
    // change since the last call; the store's own changes leave it.
    int64_t DataVersion();

    // Stores the charts in one transaction, skipping those equal to one stored
    // (same name and place, moment within a second). goOn(done) is asked every few
    // charts; false rolls the whole import back.
    TImportCounts Import(const std::vector<TChartRecord>& charts,
                         const std::function<bool(int)>& goOn = {});

    // Reads the whole file (PRAGMA quick_check); a damaged one is moved aside and
    // a new collection begins, with Message() saying so. False when that happened.
    bool CheckSound();
    // PRAGMA integrity_check's first line: "ok" for a sound file.
    QString IntegrityCheck();
    int SchemaVersion();

private:
    void Connect();
    // Pragmas and version; throws EChartStoreError (a damaged file as its own
    // class).
    void Prepare();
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
