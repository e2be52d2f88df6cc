#include "forms/CollectionF.h"

#include "aaf/AafReader.h"
#include "aaf/AafWriter.h"
#include "appearance/Accessibility.h"
#include "collection/ChartCollection.h"
#include "collection/ChartsModel.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/Handlers.h"
#include "desktop/SaveFile.h"
#include "desktop/ScreenCentre.h"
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
#include <QTimer>
#include <algorithm>

namespace {

// Over this many records an import shows its progress, with Cancel.
constexpr size_t ProgressRecords = 1000;
// The rows shown at once when the window first opens, and those read in each step
// after them.
constexpr int FirstRows = 200;
constexpr int RowsPerStep = 5000;

// "1 chart", "4,812 charts".
QString Counted(qsizetype count, const QString& one, const QString& many) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count) + " " +
           (count == 1 ? one : many);
}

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

bool TFormCollection::OpenCollection() {
    TChartCollection& store = Collection();
    const bool wasOpen = store.IsOpen();
    store.Open();
    if (!wasOpen && !store.Message().isEmpty()) {
        Report(store.Message());
    }
    return store.IsOpen();
}

void TFormCollection::ShowForm() {
    if (!FLoaded && !FLoading) {
        StartLoading();
    } else if (FLoaded && Collection().IsOpen() && Collection().DataVersion() != FDataVersion) {
        Reload();
    }
    ShowOverOnce(this, FContext.HostWindow(), FPlaced);
    EditChartsSearch->setFocus();
}

void TFormCollection::StartLoading() {
    const int generation = ++FGeneration;
    FPending.clear();
    if (!OpenCollection()) {
        ShowRows({});
        return;
    }
    try {
        FPending = Collection().RowsAfter(QString(), 0, FirstRows);
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
    }
    FModel->SetRows(FPending);
    FLoading = true;
    ShowCount();
    // The window shows with these rows before the next step reads on.
    QTimer::singleShot(0, this, [this, generation] { LoadStep(generation); });
}

void TFormCollection::LoadStep(int generation) {
    if (generation != FGeneration) {
        return;
    }
    try {
        std::vector<TChartRow> more;
        if (!FPending.empty()) {
            const TChartRow& last = FPending.back();
            more = Collection().RowsAfter(last.SortName, last.Id, RowsPerStep);
        }
        if (!more.empty()) {
            FPending.insert(FPending.end(), std::make_move_iterator(more.begin()),
                            std::make_move_iterator(more.end()));
            QTimer::singleShot(0, this, [this, generation] { LoadStep(generation); });
            return;
        }
        // Read whole once per run: a damage found starts a new, empty collection.
        if (!Collection().CheckSound()) {
            Report(Collection().Message());
            FPending.clear();
        }
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
    }
    ShowRows(std::move(FPending));
}

void TFormCollection::ShowRows(std::vector<TChartRow> rows) {
    ++FGeneration;
    KeepingSelection([&] { FModel->SetRows(std::move(rows)); });
    FLoading = false;
    FLoaded = true;
    if (Collection().IsOpen()) {
        FDataVersion = Collection().DataVersion();
    }
    ShowCount();
}

void TFormCollection::KeepingSelection(const std::function<void()>& change) {
    const std::vector<int64_t> selected = SelectedIds();
    const int64_t current = FModel->IdAt(ListViewCharts->currentIndex().row());
    const int64_t top = FModel->IdAt(ListViewCharts->rowAt(0));
    change();
    for (const int64_t id : selected) {
        const int row = FModel->RowOf(id);
        if (row >= 0) {
            ListViewCharts->selectionModel()->select(
                FModel->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    const int currentRow = FModel->RowOf(current);
    if (currentRow >= 0) {
        ListViewCharts->selectionModel()->setCurrentIndex(FModel->index(currentRow, 0),
                                                          QItemSelectionModel::NoUpdate);
    }
    // The chart at the top stays there, so the list does not jump under the user.
    const int topRow = FModel->RowOf(top);
    if (topRow >= 0) {
        // The reset lays the rows out later: the scroll range is needed now.
        ListViewCharts->doItemsLayout();
        ListViewCharts->scrollTo(FModel->index(topRow, 0), QAbstractItemView::PositionAtTop);
    }
}

void TFormCollection::Reload() {
    std::vector<TChartRow> rows;
    if (OpenCollection()) {
        try {
            rows = Collection().Rows();
        } catch (const EChartStoreError& error) {
            Report(QString::fromStdString(error.Message()));
        }
    }
    ShowRows(std::move(rows));
}

void TFormCollection::ChartSaved(int64_t id) {
    if (FLoading) {
        // The steps may have read past it: read everything once they are done.
        Reload();
        return;
    }
    if (FLoaded) {
        const TChartRow row = Collection().Row(id);
        KeepingSelection([&] { FModel->PutRow(row); });
        ShowCount();
    }
}

void TFormCollection::ShowCount() {
    if (FLoading) {
        ShowState(LabelChartsCount, "Reading the charts ...");
        return;
    }
    const int shown = FModel->rowCount();
    const int all = FModel->ChartCount();
    const QString charts = all == 1 ? "chart" : "charts";
    ShowState(LabelChartsCount, shown == all
                                    ? QString("%1 %2").arg(all).arg(charts)
                                    : QString("%1 of %2 %3").arg(shown).arg(all).arg(charts));
}

void TFormCollection::Report(const QString& text) {
    MemoChartsReport->setPlainText(text);
    MemoChartsReport->setVisible(!text.isEmpty());
}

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
    const int64_t id = FModel->IdAt(current.isValid() ? current.row() : 0);
    if (id == 0) {
        return;
    }
    FContext.OpenStoredChart(id);
}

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
    const QString question =
        ids.size() == 1 ? "Delete the chart " +
                              FModel->data(FModel->index(FModel->RowOf(ids[0]), 0), Qt::DisplayRole)
                                  .toString() +
                              "?"
                        : QString("Delete the %1 selected charts?").arg(ids.size());
    if (Desktop().Ask(this, Application->Title(), question, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    try {
        Collection().Delete(ids);
        Report(Counted(static_cast<qsizetype>(ids.size()), "chart", "charts") + " deleted");
        FModel->RemoveIds(ids);
        ShowCount();
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
        Reload();
    }
    FContext.ChartsDeleted(ids);
}

void TFormCollection::BtnChartsImportClick() {
    const QString file = Desktop().GetOpenFileName(this, "Import Charts",
                                                   {"AAF files (*.aaf *.AAF)", "All files (*)"});
    if (!file.isEmpty()) {
        ImportCharts(file);
    }
}

void TFormCollection::ImportCharts(const QString& file) {
    if (!OpenCollection()) {
        return;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        Report(QString("Cannot read %1: %2.")
                   .arg(QDir::toNativeSeparators(file), input.errorString()));
        return;
    }
    const QByteArray bytes = input.readAll();
    const TAafReading read = ReadAaf(std::string_view(bytes.constData(), bytes.size()));
    std::unique_ptr<TProgress> progress;
    if (read.Charts.size() + read.BadRecords.size() > ProgressRecords) {
        progress = Desktop().StartProgress(this, "Import Charts", "Importing charts ...",
                                           static_cast<int>(read.Charts.size()));
    }
    try {
        const TImportCounts counts = Collection().Import(read.Charts, [&progress](int done) {
            return progress == nullptr || progress->Step(done);
        });
        progress.reset();
        if (counts.Cancelled) {
            Report("The import was cancelled; the collection is as it was.");
            return;
        }
        Reload();
        Report(ImportReport(counts, read));
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
    }
}

void TFormCollection::BtnChartsExportClick() {
    if (!OpenCollection()) {
        return;
    }
    int filter = 0;
    const QString file = Desktop().GetSaveFileName(this, "Export Charts", {"AAF files (*.aaf)"},
                                                   filter, "charts.aaf");
    if (file.isEmpty()) {
        return;
    }
    try {
        const std::vector<TChartRecord> charts = Collection().Charts(SelectedIds());
        const TAafWriting written = WriteAaf(charts);
        SaveFileAtomically(file, QByteArray::fromStdString(written.Text));
        QString report = "Exported " +
                         Counted(static_cast<qsizetype>(charts.size()), "chart", "charts") +
                         " to " + QDir::toNativeSeparators(file);
        if (written.ChangedFields > 0) {
            report += "; " + Counted(written.ChangedFields, "field", "fields") +
                      " changed: AAF cannot hold a comma, nor a # at a field's start, so each "
                      "became a semicolon";
        }
        Report(report);
    } catch (const Exception& error) {
        Report(QString::fromStdString(error.Message()));
    }
}

void TFormCollection::BtnChartsCloseClick() {
    hide();
}

void TFormCollection::keyPressEvent(QKeyEvent* event) {
    if (!HideOnEscape(this, *event)) {
        QWidget::keyPressEvent(event);
    }
}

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
    }
    return QWidget::eventFilter(watched, event);
}
