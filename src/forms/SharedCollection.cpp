#include "forms/SharedCollection.h"

#include "collection/CollectionModule.h"
#include "desktop/Application.h"

#include <QPointer>

TChartCollection& Collection() {
    static QPointer<TChartCollection> store;
    if (store == nullptr) {
        store = CollectionModule().NewStore(DefaultCollectionFile(), Application->MainForm());
    }
    return *store;
}
