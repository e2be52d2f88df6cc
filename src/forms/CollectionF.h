#pragma once
// The chart collection window: the stored charts in a table that sorts by each
// column, a search field that filters as the user types, and the commands to open
// a chart in the chart window, delete charts, and import and export AAF files.
//
// Made with its context when first opened ("Chart C&ollection ..." in the Tools
// menu, or the chart window's "C&harts ..."), then hidden and shown.
// Reports of imports and exports, and the collection's own troubles (a damaged
// file moved aside, a folder that cannot be written), show in the window's report
// line, never in the error box.

#include "aaf/AafReader.h"
#include "collection/ChartCollection.h"
#include "desktop/KeptWindow.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QThread;
class QTableView;
class TChartsModel;
class TProgress;
class TToolContext;

class TFormCollection : public QWidget {
    Q_OBJECT
public:
    explicit TFormCollection(TToolContext& context);
    ~TFormCollection() override;

    // Opens the collection if need be and shows the window. The first time the
    // first rows show at once and the rest are read in steps while the window
    // stays responsive (Loading() until done); the file is then checked whole on
    // a thread of its own (Checking() until done), and what a damaged file needs
    // is done and said.
    void ShowForm();
    bool Loading() const { return FLoading; }
    bool Checking() const { return FCheck != nullptr; }
    // Reads the charts again, keeping the search, sort and selection: the first
    // rows at once, the rest in steps as at the first showing.
    void Reload();
    // A chart saved elsewhere (the chart window) shows in the list.
    void ChartSaved(int64_t id);

    // Imports the charts of an AAF file in one transaction (with one progress box
    // and Cancel for a file over 64 KB or over a thousand records) and reports in the window what
    // was imported and skipped; "&Import ..." asks for the file.
    void ImportCharts(const QString& file);

    void BtnChartsOpenClick();
    void BtnChartsDeleteClick();
    void BtnChartsImportClick();
    void BtnChartsExportClick();
    void BtnChartsCloseClick();

    // The ids of the selected charts, in list order.
    std::vector<int64_t> SelectedIds() const;
    TChartsModel& Charts() const { return *FModel; }

    QLineEdit* EditChartsSearch = nullptr;
    QTableView* ListViewCharts = nullptr;
    QPushButton* BtnChartsOpen = nullptr;
    QPushButton* BtnChartsDelete = nullptr;
    QPushButton* BtnChartsImport = nullptr;
    QPushButton* BtnChartsExport = nullptr;
    QPushButton* BtnChartsClose = nullptr;
    QLabel* LabelChartsCount = nullptr;
    QPlainTextEdit* MemoChartsReport = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The place, size and column widths of the last run (CollectionFKept.cpp), and
    // their keeping for the next.
    void KeepWindowState();
    // Building the window (CollectionFLayout.cpp).
    void CreateControls();
    void CreateSortCommands();
    void SizeColumns();
    void ArrangeControls();
    void ConnectControls();

    // True when the collection is open; else its reason is reported.
    bool OpenCollection();
    void ShowCount();
    void Report(const QString& text);
    void StartLoading();
    void LoadStep(int generation);
    // Reads the next rows after the last one read into the list; false at the end.
    bool ReadOn(int limit);
    void FinishLoading();
    // True, and the list read again with what happened said, when the collection's
    // message is no longer before: damage met while reading was mended.
    bool ReadAgainAfterMending(const QString& before);
    void StartChecking();
    // The file found not sound: mended or moved aside by the store, and said.
    void Mend();
    void ShowRows(TChartRowBlock rows);
    // Ctrl+End while the charts are read: the last ones by name are read first.
    void ReadLastRows();
    void ShowTitle();
    // The import's steps off the window's thread (CollectionFImport.cpp): the file
    // read and parsed (nothing when cancelled) with a progress box for a large file,
    // the same box (or a new one for many records) counting the charts stored
    // through a connection of that thread's own with progress asked of the window's
    // thread, and the rows of the charts stored read for the list; then shown in it.
    std::optional<TAafReading> ReadOffThread(const QString& file,
                                             std::unique_ptr<TProgress>& progress);
    void CountStoring(std::unique_ptr<TProgress>& progress, const TAafReading& read);
    TImportCounts StoreOffThread(const std::vector<TChartRecord>& charts, TProgress* progress,
                                 TChartRowBlock& rows);
    void ShowImported(const TChartRowBlock& rows);
    // Runs a change of the list's rows; the charts selected and the current one
    // stay so where they are still listed.
    void KeepingSelection(const std::function<void()>& change);
    // Scrolls the chart top back to the top of the list, when it is still listed.
    void KeepAtTop(int64_t top);

    TToolContext& FContext;
    TChartsModel* FModel = nullptr;
    bool FPlaced = false;
    bool FLoaded = false;
    bool FLoading = false;
    // A load in steps is dropped when a newer reading replaced it.
    int FGeneration = 0;
    // The collection's data version the list was read at: another running copy's
    // changes make the next showing read it again.
    int64_t FDataVersion = 0;
    // The last row read in steps, by folded name and id, and the count of every
    // chart (-1 until known) while they are read.
    std::string FAfterName;
    int64_t FAfterId = TChartCollection::FirstId;
    int FTotal = -1;
    QThread* FCheck = nullptr;
    bool FChecked = false;
    std::unique_ptr<TKeptWindow> FKeptWindow;
};
