#pragma once
// The fixture of the store's tests: each test a collection file of its own in a new
// temporary folder, a store opened on it, and charts to fill it with.

#include "collection/ChartStore.h"
#include "support/ChartSamples.h"

#include <QDebug>
#include <QObject>
#include <QTemporaryDir>
#include <memory>
#include <vector>

inline std::vector<TChartRecord> SomeCharts(int count) {
    std::vector<TChartRecord> charts;
    for (int i = 0; i < count; ++i) {
        // Names that share their starts, so that a page often ends among equals.
        TChartRecord chart = SampleChart(QString("Chart %1").arg(i % 40), i);
        chart.Notes = QString("Notes %1 ").arg(i).repeated(1 + i % 5).toStdString();
        charts.push_back(chart);
    }
    return charts;
}

// Every chart stored, in list order, as text.
inline QStringList Stored(TChartStore& store) {
    QStringList texts;
    for (const TChartRecord& chart : store.Charts()) {
        texts.append(ChartText(chart));
    }
    return texts;
}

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
