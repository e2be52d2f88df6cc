#pragma once
// The chart collection as the windows use it. Its one store (collection/ChartStore.h)
// is in the collection module (rtl/Modules.h, collection/CollectionModule.h), so
// that Qt SQL is loaded when the collection is first used, never at start-up.
// Errors are EChartStoreError with a sentence for the user.

#include "chart/ChartRecord.h"
#include "collection/ChartRows.h"
#include "collection/ChartStoreError.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

// Work in steps that may run on any one thread: goOn(done, total) is asked between
// its steps, with how many are done of a total (0 while it cannot be counted);
// false stops it.
using TStepWork = std::function<void(const std::function<bool(int, int)>& goOn)>;
// Runs work to its end or until its goOn says no; where it runs and how its
// progress shows is the runner's.
using TStepWorkRunner = std::function<void(const TStepWork& work)>;

// $XDG_DATA_HOME/orvanel/charts.sqlite (by default ~/.local/share/orvanel).
QString DefaultCollectionFile();

class TChartCollection : public QObject {
public:
    explicit TChartCollection(QObject* parent) : QObject(parent) {}

    // Opens the collection; true when it is open. Message() then holds what the
    // user must be told (a damaged file moved aside, or why it cannot be opened),
    // empty when all went well. Opening an open store does nothing.
    virtual bool Open() = 0;
    virtual bool IsOpen() const = 0;
    virtual QString Message() const = 0;
    virtual QString File() const = 0;
    // True when the collection could be opened only for reading (a folder or file
    // the user may not write, or damaged indexes left as they were when their
    // rebuild was cancelled): charts are listed and loaded, and every change
    // throws EChartStoreError saying why it cannot be made.
    virtual bool ReadOnly() const = 0;

    // Stores a chart: a new one when its Id is 0 (or no longer stored), which
    // gives it its Id and creation time; each save sets the time of change.
    virtual void Save(TChartRecord& chart) = 0;
    virtual TChartRecord Load(int64_t id) = 0;
    // The charts of ids, or every chart for none, in list order (by name).
    virtual std::vector<TChartRecord> Charts(const std::vector<int64_t>& ids = {}) = 0;
    virtual void Delete(const std::vector<int64_t>& ids) = 0;
    // Every chart's row, sorted by folded name (then id).
    virtual std::vector<TChartRow> Rows() = 0;
    // Appends to rows up to limit rows in the same order, from the one after
    // (sortName, id) (from the first for an empty sortName and FirstId); returns
    // how many.
    static constexpr int64_t FirstId = INT64_MIN;
    virtual int AppendRowsAfter(TChartRowBlock& rows, std::string_view sortName, int64_t id,
                                int limit) = 0;
    // Appends the last limit rows in the same order.
    virtual void AppendLastRows(TChartRowBlock& rows, int limit) = 0;
    // Appends, in the same order, the rows of the charts stored after the one of
    // id (those with a larger id); 0 for none yet.
    virtual void AppendRowsAbove(TChartRowBlock& rows, int64_t id) = 0;
    virtual int64_t LargestId() = 0;
    virtual TChartRow Row(int64_t id) = 0;
    virtual int Count() = 0;
    // Changes whenever another connection (another running copy) has committed a
    // change since the last call; the store's own changes leave it.
    virtual int64_t DataVersion() = 0;

    // Stores the charts in one transaction, skipping those equal to one stored
    // (same name and place, moment within a second). goOn(done) is asked every few
    // charts; false rolls the whole import back.
    virtual TImportCounts Import(const std::vector<TChartRecord>& charts,
                                 const std::function<bool(int)>& goOn = {}) = 0;

    // Reads the whole file (PRAGMA quick_check, through the mending runner).
    // Damaged indexes over charts that all read whole are rebuilt, keeping every
    // chart; a damaged table moves the file aside and a new collection begins.
    // Message() says which; false when either happened.
    virtual bool CheckSound() = 0;
    // How the mending of a damaged file is run: the file checked (not counted),
    // then, for damaged indexes, its charts copied (counted); by default on the
    // calling thread to its end. Mending stopped by its goOn leaves the file
    // exactly as it was and opened for reading only until the program opens it
    // again; the step that met the damage then fails saying so. While it runs,
    // changes fail saying why.
    virtual void SetMendingRunner(TStepWorkRunner runner) = 0;
    // PRAGMA quick_check on a connection of its own: a check that may run on
    // another thread while the collection is used (and outlive the store), true
    // for a sound file. CheckSound says what is found and mends it.
    virtual std::function<bool()> SoundnessCheck() const = 0;
    // PRAGMA integrity_check's first line: "ok" for a sound file.
    virtual QString IntegrityCheck() = 0;
    virtual int SchemaVersion() = 0;
};
