// The collection window's reading of the charts: the first rows at once, the
// rest in steps while the window stays responsive, the last ones first on
// Ctrl+End, the file then checked whole on a thread of its own; and its list kept
// where it was through each change.

#include "collection/ChartCollection.h"
#include "collection/ChartsModel.h"
#include "desktop/Handlers.h"
#include "forms/CollectionF.h"
#include "forms/SharedCollection.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace {

// The rows shown at once when the window first opens, and those read in each step
// after them.
constexpr int FirstRows = 200;
constexpr int RowsPerStep = 20000;

} // namespace

void TFormCollection::StartLoading() {
    const int generation = ++FGeneration;
    FAfterName.clear();
    FAfterId = TChartCollection::FirstId;
    FTotal = -1;
    if (!OpenCollection()) {
        ShowRows({});
        return;
    }
    bool more = false;
    const QString before = Collection().Message();
    // The charts selected before a reading are selected again where still listed.
    KeepingSelection([&] {
        FModel->SetRows(TChartRowBlock());
        try {
            more = ReadOn(FirstRows) && FModel->ChartCount() >= FirstRows;
        } catch (const EChartStoreError& error) {
            Report(QString::fromStdString(error.Message()));
        }
    });
    if (ReadAgainAfterMending(before)) {
        return;
    }
    if (!more) {
        FinishLoading();
        return;
    }
    FLoading = true;
    ShowCount();
    // The window shows with these rows before the next step reads on.
    QTimer::singleShot(0, this, [this, generation] { LoadStep(generation); });
}

bool TFormCollection::ReadOn(int limit) {
    const auto read = [&](TChartRowBlock& rows) {
        const int count = Collection().AppendRowsAfter(rows, FAfterName, FAfterId, limit);
        if (count > 0) {
            FAfterName = rows.SortName(rows.Rows.back());
            FAfterId = rows.Rows.back().Id;
        }
        return count;
    };
    // Rows read by name lie together in a list sorted by name, and are inserted as
    // one run; in another order they are spread through it.
    int count = 0;
    if (FModel->SortColumn() == TChartsModel::NameColumn) {
        count = FModel->ReadRows(read);
    } else {
        KeepingSelection([&] { count = FModel->ReadRows(read); });
    }
    return count > 0;
}

void TFormCollection::LoadStep(int generation) {
    if (generation != FGeneration) {
        return;
    }
    const QString before = Collection().Message();
    try {
        if (FTotal < 0) {
            FTotal = Collection().Count();
            ShowCount();
            FModel->Reserve(FTotal);
        }
        const bool more = ReadOn(RowsPerStep);
        if (more && Collection().Message() == before) {
            QTimer::singleShot(0, this, [this, generation] { LoadStep(generation); });
            return;
        }
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
    }
    if (!ReadAgainAfterMending(before)) {
        FinishLoading();
    }
}

bool TFormCollection::ReadAgainAfterMending(const QString& before) {
    if (Collection().Message() == before) {
        return false;
    }
    // Damage met on the way, mended or moved aside: said, and the list read again
    // whole.
    Report(Collection().Message());
    Reload();
    return true;
}

void TFormCollection::FinishLoading() {
    ++FGeneration;
    FLoading = false;
    FLoaded = true;
    if (Collection().IsOpen()) {
        FDataVersion = Collection().DataVersion();
        // Read whole once per run.
        if (!FChecked) {
            FChecked = true;
            StartChecking();
        }
    }
    ShowCount();
}

void TFormCollection::StartChecking() {
    // Off the window's thread: a million charts take a second or more.
    auto sound = std::make_shared<std::atomic<bool>>(true);
    FCheck = QThread::create([check = Collection().SoundnessCheck(), sound] { *sound = check(); });
    connect(FCheck, &QThread::finished, this, [this, sound] {
        // Finished is said just before the thread ends: it is waited for, then freed.
        FCheck->wait();
        delete FCheck;
        FCheck = nullptr;
        if (!*sound) {
            RunHandler([this] { Mend(); });
        }
    });
    FCheck->start();
}

void TFormCollection::Mend() {
    try {
        // Damaged indexes are rebuilt and every chart kept; a damaged table starts
        // a new, empty collection.
        if (!Collection().CheckSound()) {
            Report(Collection().Message());
            Reload();
        }
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
    }
}

void TFormCollection::ReadLastRows() {
    try {
        TChartRowBlock rows;
        Collection().AppendLastRows(rows, FirstRows);
        FModel->AddRows(rows);
    } catch (const EChartStoreError& error) {
        Report(QString::fromStdString(error.Message()));
    }
}

void TFormCollection::ShowRows(TChartRowBlock rows) {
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
    KeepAtTop(top);
}

void TFormCollection::KeepAtTop(int64_t top) {
    // The chart at the top stays there, so the list does not jump under the user.
    const int topRow = FModel->RowOf(top);
    if (topRow >= 0 && topRow != ListViewCharts->rowAt(0)) {
        // A reset lays the rows out later: the scroll range is needed now.
        ListViewCharts->doItemsLayout();
        ListViewCharts->scrollTo(FModel->index(topRow, 0), QAbstractItemView::PositionAtTop);
    }
}

void TFormCollection::Reload() {
    StartLoading();
}

void TFormCollection::ChartSaved(int64_t id) {
    if (FLoaded || FLoading) {
        // Put at its place; the steps still to come skip it.
        const int64_t top = FModel->IdAt(ListViewCharts->rowAt(0));
        FModel->PutRow(Collection().Row(id));
        KeepAtTop(top);
        ShowCount();
    }
}
