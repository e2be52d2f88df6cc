#pragma once
// The chart store, in the collection module (rtl/Modules.h): Qt SQL, its SQLite
// driver and SQLite are loaded when the collection is first used, never at
// start-up. The module holds collection/ChartStore.h and its schema; the program
// reaches them through this table only.

#include "collection/ChartCollection.h"

class QObject;
class QString;

struct TCollectionModule {
    // A store of file, owned by parent; nothing is opened yet.
    TChartCollection* (*NewStore)(const QString& file, QObject* parent);
};

// The collection module's functions, the module loaded at the first call. Throws
// EModuleError when it cannot be loaded.
const TCollectionModule& CollectionModule();
