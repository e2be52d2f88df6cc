/*
 * Runs the window of the chart collection: it opens the shared store, lists and counts its charts,
 * and deletes, imports and exports them. Buttons and keys lead to the same click methods, which
 * find charts by the ids FModel gives for rows and tell the outcome through Report. FModel holds
 * its own rows, so a change in the store has to be followed by a matching change there or by
 * Reload. While FLoading is set the rows are still being read, and a negative FTotal means that
 * their number is not yet known.
 */
#include "forms/CollectionF.h"

#include "aaf/AafReader.h"
#include "aaf/AafWriter.h"
#include "appearance/Accessibility.h"
#include "collection/ChartCollection.h"
#include "collection/ChartsModel.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/DialogFolders.h"
#include "desktop/Handlers.h"
#include "desktop/SaveFile.h"
#include "desktop/ScreenCentre.h"
#include "forms/OffThread.h"
#include "forms/SharedCollection.h"
#include "forms/ToolContext.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Over this many records an import shows its progress, with Cancel.
// Imports and exports each go back to the folder they last used.
const QString KImportFolder = "AafImport";
// These two are keys under which the dialogs' folders are remembered, not paths.
const QString KExportFolder = "AafExport";

// "1 chart", "4,812 charts".
QString Counted(qsizetype count, const QString& one, const QString& many) {
    // The locale is fixed, so the thousands separator does not depend on the computer's settings.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count) + " " +
           (count == 1 ? one : many);
}

// The first line sums up, such as "Imported 12 charts; skipped 1 bad record and 3 already stored".
// The bad records and then the reader's notices follow, one entry each.
QString ImportReport(const TImportCounts& counts, const TAafReading& read) {
    QStringList lines = {
        "Imported " + Counted(counts.Imported, "chart", "charts") + "; skipped " +
        Counted(static_cast<qsizetype>(read.BadRecords.size()), "bad record", "bad records") +
        " and " + QLocale(QLocale::English, QLocale::UnitedStates).toString(counts.AlreadyStored) +
        " already stored"};
    for (const TAafMessage& bad : read.BadRecords) {
        lines.append(QString::fromStdString(bad.Text()));
    }
    for (const TAafMessage& notice : read.Notices) {
        lines.append(QString::fromStdString(notice.Text()));
    }
    return lines.join('\n');
}

} // namespace

TFormCollection::~TFormCollection() {
    if (FCheck != nullptr) {
        // A QThread must not be destroyed while it runs, so closing down waits here until the
        // check has ended.
        FCheck->wait();
        delete FCheck;
    }
}

// Makes sure that the store is open and returns whether it is. The store may have a message even
// when it opened. It is reported if the store was closed before this call, so later calls on an
// open store do not overwrite the report with it again.
bool TFormCollection::OpenCollection() {
    TChartCollection& store = Collection();
    const bool wasOpen = store.IsOpen();
    store.Open();
    if (!wasOpen && !store.Message().isEmpty()) {
        Report(store.Message());
    }
    ShowTitle();
    return store.IsOpen();
}

void TFormCollection::ShowTitle() {
    const bool readOnly = Collection().IsOpen() && Collection().ReadOnly();
    setWindowTitle(readOnly ? "Chart Collection (read-only)" : "Chart Collection");
}

// The first showing starts the loading, and a showing during the loading leaves it to run on. Once
// loaded, the rows are read again if the store's data version differs from the one noted in
// FDataVersion, which means that the data changed since.
void TFormCollection::ShowForm() {
    if (!FLoaded && !FLoading) {
        StartLoading();
    } else if (FLoaded && Collection().IsOpen() && Collection().DataVersion() != FDataVersion) {
        Reload();
    }
    ShowOverOnce(this, FContext.HostWindow(), FPlaced);
    EditChartsSearch->setFocus();
}

void TFormCollection::ShowCount() {
    if (FLoading) {
        // The whole count as soon as it is known, while the rows are read on.
        ShowState(LabelChartsCount,
                  FTotal < 0 || !FModel->Filter().trimmed().isEmpty()
                      ? QString("Reading the charts ...")
                      : QString("%1 %2").arg(FTotal).arg(FTotal == 1 ? "chart" : "charts"));
        return;
    }
    const int shown = FModel->rowCount();
    const int all = FModel->ChartCount();
    const QString charts = all == 1 ? "chart" : "charts";
    // With 12 charts of which the filter leaves 3 this reads "3 of 12 charts". The noun follows
    // the whole count, so none of a single one reads "0 of 1 chart".
    ShowState(LabelChartsCount, shown == all
                                    ? QString("%1 %2").arg(all).arg(charts)
                                    : QString("%1 of %2 %3").arg(shown).arg(all).arg(charts));
}

void TFormCollection::Report(const QString& text) {
    MemoChartsReport->setPlainText(text);
    // An empty text hides the report field altogether.
    MemoChartsReport->setVisible(!text.isEmpty());
    // What is reported may have left the collection for reading only.
    ShowTitle();
}

// The selection model does not promise its rows in screen order, so they are sorted before their
// ids are looked up. With nothing selected the result is empty.
std::vector<int64_t> TFormCollection::SelectedIds() const {
    std::vector<int> rows;
    for (const QModelIndex& index : ListViewCharts->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    std::vector<int64_t> ids;
    for (const int row : rows) {
        ids.push_back(FModel->IdAt(row));
    }
    return ids;
}

void TFormCollection::BtnChartsOpenClick() {
    const QModelIndex current = ListViewCharts->currentIndex();
    // Without a current row the first one is opened. An id of 0 means that the row holds no chart,
    // as in an empty list.
    const int64_t id = FModel->IdAt(current.isValid() ? current.row() : 0);
    if (id == 0) {
        return;
    }
    FContext.OpenStoredChart(id);
}

// Deletes the selected charts, or the focused one if none is selected, after asking. The ids are
// collected before the question and used from there on, so the charts deleted are those that were
// asked about.
void TFormCollection::BtnChartsDeleteClick() {
    std::vector<int64_t> ids = SelectedIds();
    // The row with the focus mark, which the keyboard reaches without selecting it.
    const int64_t current = FModel->IdAt(ListViewCharts->currentIndex().row());
    if (ids.empty() && current != 0) {
        ids.push_back(current);
    }
    if (ids.empty()) {
        Report("Select the charts to delete first.");
        return;
    }
    // A single chart is named in the question by the text of its first column; several are given
    // by their number.
    const QString question =
        ids.size() == 1 ? "Delete the chart " +
                              FModel->data(FModel->index(FModel->RowOf(ids[0]), 0), Qt::DisplayRole)
                                  .toString() +
                              "?"
                        : QString("Delete the %1 selected charts?").arg(ids.size());
    // No is the default button, so a hasty Enter deletes nothing.
    if (Desktop().Ask(this, Application->Title(), question, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    try {
        // The store comes first: if it throws, no row has been removed from the model yet, and
        // Reload then shows what the store really holds.
        Collection().Delete(ids);
        Report(Counted(static_cast<qsizetype>(ids.size()), "chart", "charts") + " deleted");
        KeepingSelection([&] { FModel->RemoveIds(ids); });
        // A total that is not yet known stays negative; subtracting from it would lose nothing but
        // mean nothing.
        FTotal = FTotal < 0 ? FTotal : FTotal - static_cast<int>(ids.size());
        ShowCount();
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
        Reload();
    }
    FContext.ChartsDeleted(ids);
}

void TFormCollection::BtnChartsImportClick() {
    const QString file = RememberFolder(
        KImportFolder, Desktop().GetOpenFileName(this, "Import Charts",
                                                 {"AAF files (*.aaf *.AAF)", "All files (*)"},
                                                 DialogFolder(KImportFolder)));
    if (!file.isEmpty()) {
        ImportCharts(file);
    }
}

// Imports a file in two steps, reading and then storing, either of which the user can cancel.
// Nothing is added to the list until the storing has succeeded.
void TFormCollection::ImportCharts(const QString& file) {
    if (!OpenCollection()) {
        return;
    }
    QFile input(file);
    // Opened just to find out whether it can be read and to report the system's reason if not. It
    // is closed again at once, as ReadOffThread is given the file's name and not this object.
    if (!input.open(QIODevice::ReadOnly)) {
        Report(QString("Cannot read %1: %2.")
                   .arg(QDir::toNativeSeparators(file), input.errorString()));
        return;
    }
    input.close();
    // Read, parsed and stored off the window's thread, which stays responsive.
    std::unique_ptr<TProgress> progress;
    std::optional<TAafReading> read = ReadOffThread(file, progress);
    // No reading at all means that the user cancelled; a file without charts gives a reading that
    // is empty instead.
    if (!read) {
        Report("The import was cancelled; the collection is as it was.");
        return;
    }
    // A file holding nothing but bad records goes on, so that the final report can list them.
    if (read->Charts.empty() && read->BadRecords.empty()) {
        Report("No AAF records were found in " + QDir::toNativeSeparators(file) + ".");
        return;
    }
    CountStoring(progress, *read);
    try {
        TChartRowBlock rows;
        const TImportCounts counts = StoreOffThread(read->Charts, progress.get(), rows);
        // The progress is taken down before anything is reported, for a cancelled import too.
        progress.reset();
        if (counts.Cancelled) {
            Report("The import was cancelled; the collection is as it was.");
            return;
        }
        ShowImported(rows);
        // The report is made while the reading still exists, since it quotes its bad records and
        // notices; the reading is freed after that.
        Report(ImportReport(counts, *read));
        // Half a million charts read take a moment to free, too.
        RunOffThread([&read] { read.reset(); });
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
    }
}

void TFormCollection::BtnChartsExportClick() {
    if (!OpenCollection()) {
        return;
    }
    int filter = 0;
    const QString file = RememberFolder(
        KExportFolder,
        Desktop().GetSaveFileName(this, "Export Charts", {"AAF files (*.aaf)"}, filter,
                                  QDir(DialogFolder(KExportFolder)).filePath("charts.aaf")));
    if (file.isEmpty()) {
        return;
    }
    // Reading the charts, writing them as text and saving the file share one handler, so a failure
    // in any of them shows its message in place of the success report.
    try {
        const std::vector<TChartRecord> charts = Collection().Charts(SelectedIds());
        const TAafWriting written = WriteAaf(charts);
        SaveFileAtomically(file, QByteArray::fromStdString(written.Text));
        QString report = "Exported " +
                         Counted(static_cast<qsizetype>(charts.size()), "chart", "charts") +
                         " to " + QDir::toNativeSeparators(file);
        // The writer counts the fields it could not write as they were; the report mentions them
        // if there are any.
        if (written.ChangedFields > 0) {
            report += "; " + QString::fromStdString(AafChangesText(written));
        }
        Report(report);
    } catch (const Exception& error) {
        Report(QString::fromStdString(error.Message()));
    }
}

void TFormCollection::BtnChartsCloseClick() {
    // The window is hidden and not destroyed, so its rows are still there when ShowForm brings it
    // back.
    hide();
}

void TFormCollection::keyPressEvent(QKeyEvent* event) {
    if (!HideOnEscape(this, *event)) {
        QWidget::keyPressEvent(event);
    }
}

// Handles the list's keys before the list sees them. Returning true uses the key up, so Enter and
// Delete do not also reach the list.
bool TFormCollection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListViewCharts && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            RunHandler([this] { BtnChartsOpenClick(); });
            return true;
        }
        // Delete asks as the button does; with a modifier it is left to the list.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            RunHandler([this] { BtnChartsDeleteClick(); });
            return true;
        }
        // The last chart by name is at the end while the rest are still read.
        if (key->key() == Qt::Key_End && (key->modifiers() & Qt::ControlModifier) != 0 &&
            FLoading && FModel->SortColumn() == TChartsModel::NameColumn &&
            FModel->SortOrder() == Qt::AscendingOrder) {
            // The key is not used up: after the last rows are read, End goes on to the list, which
            // moves there by itself.
            RunHandler([this] { ReadLastRows(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}
