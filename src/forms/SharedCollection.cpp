#include "forms/SharedCollection.h"

#include "collection/CollectionModule.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "forms/OffThread.h"

#include <QApplication>
#include <QPointer>

TChartCollection& Collection() {
    static QPointer<TChartCollection> store;
    if (store == nullptr) {
        store = CollectionModule().NewStore(DefaultCollectionFile(), Application->MainForm());
        ShowMendingProgress(*store);
    }
    return *store;
}

void ShowMendingProgress(TChartCollection& store) {
    store.SetRebuildRunner([](int charts, const TStepWork& copy) {
        // Over the window the user works in, whichever step met the damage.
        QWidget* owner = QApplication::activeWindow() != nullptr ? QApplication::activeWindow()
                                                                 : Application->MainForm();
        const std::unique_ptr<TProgress> progress = Desktop().StartProgress(
            owner, "Chart Collection", "Rebuilding the chart collection's indexes ...", charts);
        bool copied = false;
        RunOffThread([&] { copied = copy(AskedOfThisThread(progress.get())); });
        return copied;
    });
}
