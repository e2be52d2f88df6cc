#pragma once
// Shared steps of the collection's window tests: the program started once with
// its data folder in a temporary folder, the collection emptied between tests,
// the collection window's parts by name.

#include "ChartTesting.h"

#include "collection/ChartStore.h"
#include "collection/ChartsModel.h"
#include "forms/CollectionF.h"
#include "forms/SharedCollection.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

// The data folder of the whole test executable; set before anything asks for it.
inline QTemporaryDir& DataFolder() {
    static QTemporaryDir folder;
    return folder;
}

// Starts the program with the data folder in a temporary folder.
[[nodiscard]] inline bool StartWithTemporaryData() {
    if (!DataFolder().isValid()) {
        return false;
    }
    qputenv("XDG_DATA_HOME", DataFolder().path().toUtf8());
    return StartProgramOnce();
}

template <class T> T* ChartsPart(const char* name) {
    return FindChildByName<T>(CollectionWindow(), name);
}

// The chart window, created the first time, shown.
inline void ShowChartWindow() {
    FormZodiac->StartFromChart1Click();
}

// Empties the collection and puts both windows back: the chart window showing a
// new chart without changes, the collection window hidden with no search.
inline void ResetCollection() {
    TChartCollection& store = Collection();
    QVERIFY2(store.Open(), qPrintable(store.Message()));
    std::vector<int64_t> ids;
    for (const TChartRow& row : store.Rows()) {
        ids.push_back(row.Id);
    }
    store.Delete(ids);
    if (ChartWindow() == nullptr) {
        FormZodiac->StartFromChart1Click();
    }
    FakeDesktop().AnswerQuestions({QMessageBox::No});
    ChartWindow()->BtnChartNewClick();
    ChartWindow()->hide();
    // Before its first showing the collection window is left to read the charts itself.
    if (CollectionWindow() != nullptr) {
        CollectionWindow()->EditChartsSearch->clear();
        CollectionWindow()->ListViewCharts->sortByColumn(TChartsModel::NameColumn,
                                                         Qt::AscendingOrder);
        CollectionWindow()->MemoChartsReport->clear();
        CollectionWindow()->Reload();
        CollectionWindow()->hide();
    }
    FakeDesktop().Reset();
}

// Each window test's start: the main window and both of the collection's windows
// as the program starts.
inline void ResetWindowsAndCollection() {
    QVERIFY(ResetMainWindow());
    ResetCollection();
}

// Saves a chart as another running copy of the program does: through a
// connection of its own.
inline void SaveElsewhere(TChartRecord& chart) {
    TChartStore other(Collection().File());
    QVERIFY2(other.Open(), qPrintable(other.Message()));
    other.Save(chart);
}

// The names the collection window lists, top to bottom.
inline QStringList ListedNames() {
    const QAbstractItemModel* model = CollectionWindow()->ListViewCharts->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        names.append(model->index(row, TChartsModel::NameColumn).data().toString());
    }
    return names;
}

// Selects the rows of the listed names, as a Ctrl+click on each does.
inline void SelectNames(const QStringList& names) {
    QTableView* view = CollectionWindow()->ListViewCharts;
    view->clearSelection();
    const QStringList listed = ListedNames();
    for (const QString& name : names) {
        const int row = static_cast<int>(listed.indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name));
        const QPoint point = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, point);
    }
}

inline QString ReportText() {
    return CollectionWindow()->MemoChartsReport->toPlainText();
}
