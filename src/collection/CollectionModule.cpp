/*
 * Fetches the collection module's function table on first use and builds the default path of the
 * chart file.
 */
#include "collection/CollectionModule.h"

#include "rtl/Modules.h"

#include <QStandardPaths>

const TCollectionModule& CollectionModule() {
    // Set once; if loading throws, the next call tries again.
    static const TCollectionModule& module = ModuleInterface<TCollectionModule>("collection");
    return module;
}

QString DefaultCollectionFile() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data + "/orvanel/charts.sqlite";
}
