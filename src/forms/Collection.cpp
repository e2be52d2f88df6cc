#include "forms/Collection.h"

#include "collection/ChartStore.h"
#include "forms/ZodiacF.h"

#include <QPointer>

TChartStore& Collection() {
    static QPointer<TChartStore> store;
    if (store == nullptr) {
        store = new TChartStore(DefaultCollectionFile(), FormZodiac);
    }
    return *store;
}
