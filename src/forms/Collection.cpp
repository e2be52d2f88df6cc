#include "forms/Collection.h"

#include "collection/CollectionModule.h"
#include "forms/ZodiacF.h"

#include <QPointer>

TChartCollection& Collection() {
    static QPointer<TChartCollection> store;
    if (store == nullptr) {
        store = CollectionModule().NewStore(DefaultCollectionFile(), FormZodiac);
    }
    return *store;
}
