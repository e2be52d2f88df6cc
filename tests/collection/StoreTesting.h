#pragma once
// The fixture of the store's tests: each test a collection file of its own in a new
// temporary folder, and a store opened on it.

#include "collection/ChartStore.h"

#include <QDebug>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

class TStoreTest : public QObject {
protected:
    // A new empty folder for the next test; false when it cannot be made.
    [[nodiscard]] bool RenewFolder() {
        FFolder = std::make_unique<QTemporaryDir>();
        FFile = FFolder->filePath("orvanel/charts.sqlite");
        return FFolder->isValid();
    }

    // A store on the test's file, opened; what keeps it closed is said.
    std::unique_ptr<TChartStore> Opened() {
        auto store = std::make_unique<TChartStore>(FFile);
        if (!store->Open()) {
            qWarning() << store->Message();
        }
        return store;
    }

    std::unique_ptr<QTemporaryDir> FFolder;
    QString FFile;
};
