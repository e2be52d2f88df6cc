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
    store.SetMendingRunner([](const TStepWork& mend) {
        // Over the window the user works in, whichever step met the damage.
        QWidget* owner = QApplication::activeWindow() != nullptr ? QApplication::activeWindow()
                                                                 : Application->MainForm();
        const std::unique_ptr<TProgress> progress = Desktop().StartProgress(
            owner, "Chart Collection", "Checking the chart collection ...", 0);
        // The same box counts the charts copied once there is a count.
        int counting = 0;
        const auto goOn = [&](int done, int total) {
            return AskWindowThread([&] {
                if (total != counting) {
                    counting = total;
                    progress->Relabel("Rebuilding the chart collection's indexes ...", total);
                }
                return progress->Step(done);
            });
        };
        RunOffThread([&] { mend(goOn); });
    });
}
