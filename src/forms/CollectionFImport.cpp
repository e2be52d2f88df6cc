// The collection window's import off its thread: the file read and parsed with
// the progress shown from the first moment, in one box with the storing's, the charts stored in one
// transaction through a connection of the worker thread's own (Qt's connections belong to one
// thread each), and the stored charts' rows read there for the list.

#include "collection/ChartsModel.h"
#include "collection/CollectionModule.h"
#include "desktop/Desktop.h"
#include "forms/CollectionF.h"
#include "forms/OffThread.h"
#include "forms/SharedCollection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace {

// Over this size a file shows that it is being read, with Cancel; over this many
// records its import shows its count.
constexpr qint64 ProgressBytes = 64 * 1024;
constexpr size_t ProgressRecords = 1000;
// The imported charts put in the list at a time.
constexpr size_t RowsPerPart = 20000;

} // namespace

std::optional<TAafReading> TFormCollection::ReadOffThread(const QString& file,
                                                          std::unique_ptr<TProgress>& progress) {
    if (QFileInfo(file).size() > ProgressBytes) {
        progress = Desktop().StartProgress(this, "Import Charts",
                                           "Reading " + QFileInfo(file).fileName() + " ...", 0);
    }
    TAafReading read;
    bool cancelled = false;
    RunOffThread(
        [&file, &read] {
            QFile input(file);
            if (input.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = input.readAll();
                read = ReadAaf(std::string_view(bytes.constData(), bytes.size()));
            }
        },
        [&] { cancelled = cancelled || (progress != nullptr && !progress->Step(0)); });
    if (cancelled) {
        return std::nullopt;
    }
    return read;
}

void TFormCollection::CountStoring(std::unique_ptr<TProgress>& progress, const TAafReading& read) {
    const int charts = static_cast<int>(read.Charts.size());
    // The box of the reading goes on counting, so that the import shows as one.
    if (progress != nullptr) {
        progress->Relabel("Importing charts ...", charts);
    } else if (read.Charts.size() + read.BadRecords.size() > ProgressRecords) {
        progress = Desktop().StartProgress(this, "Import Charts", "Importing charts ...", charts);
    }
}

TImportCounts TFormCollection::StoreOffThread(const std::vector<TChartRecord>& charts,
                                              TProgress* progress, TChartRowBlock& rows) {
    TImportCounts counts;
    std::string failure;
    const QString file = Collection().File();
    // Asked of the window's thread, where the progress box lives.
    const std::function<bool(int)> goOn = AskedOfThisThread(progress);
    RunOffThread([&] {
        try {
            const std::unique_ptr<TChartCollection> store(
                CollectionModule().NewStore(file, nullptr));
            if (!store->Open()) {
                throw EChartStoreError(store->Message().toStdString());
            }
            const int64_t before = store->LargestId();
            counts = store->Import(charts, goOn);
            if (!counts.Cancelled) {
                store->AppendRowsAbove(rows, before);
            }
        } catch (const EChartStoreError& error) {
            failure = error.Message();
        }
    });
    if (!failure.empty()) {
        throw EChartStoreError(failure);
    }
    return counts;
}

void TFormCollection::ShowImported(const TChartRowBlock& rows) {
    if (!FLoaded && !FLoading) {
        return;
    }
    const int before = FModel->ChartCount();
    // Grown first, a table at a time, so that no part grows one on its way.
    FModel->ReserveMore(static_cast<int>(rows.Rows.size()),
                        [] { QCoreApplication::processEvents(); });
    QCoreApplication::processEvents();
    // In parts, the window's events handled between them: half a million charts
    // take longer than a moment to put in their places.
    for (size_t start = 0; start < rows.Rows.size(); start += RowsPerPart) {
        TChartRowBlock part;
        for (size_t i = start; i < std::min(rows.Rows.size(), start + RowsPerPart); ++i) {
            part.Append(rows, rows.Rows[i]);
        }
        KeepingSelection([&] { FModel->AddRows(part); });
        QCoreApplication::processEvents();
    }
    FTotal = FTotal < 0 ? FTotal : FTotal + FModel->ChartCount() - before;
    // The import's own commit is not another copy's change.
    FDataVersion = Collection().DataVersion();
    ShowCount();
}
