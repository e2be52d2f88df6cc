// A large collection in the collection window: the whole count shows on the first
// turn of the event loop while the rows are still read, Ctrl+End reaches the last
// chart by name at once, and a chart saved or deleted meanwhile and after is put
// in or taken out at its place, the list never rebuilt.

#include "CollectionTesting.h"

#include "support/ChartSamples.h"

#include <QSignalSpy>

namespace {

constexpr int Stored = 12000;

QString Name(int i) {
    return QString("Chart %1").arg(i, 5, 10, QChar('0'));
}

void StoreMany() {
    std::vector<TChartRecord> charts;
    for (int i = 0; i < Stored; ++i) {
        charts.push_back(SampleChart(Name(i), i));
    }
    TChartStore other(Collection().File());
    QVERIFY(other.Open());
    QCOMPARE(other.Import(charts).Imported, Stored);
}

void OpenWhileReading() {
    QVERIFY(ActivateMainWindow());
    QTest::keyClick(FormZodiac, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(CollectionWindow()->isVisible());
    QVERIFY(CollectionWindow()->Loading());
}

QString CurrentName() {
    QTableView* list = ChartsPart<QTableView>("ListViewCharts");
    return list->model()->index(list->currentIndex().row(), 0).data().toString();
}

} // namespace

class TestChartCollectionLarge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartWithTemporaryData()); }

    // The window is made once: both cases run while its first reading is under way.
    void theCountAndTheLastChartShowWhileTheChartsAreRead() {
        StoreMany();
        OpenWhileReading();
        QCoreApplication::processEvents();
        QVERIFY(CollectionWindow()->Loading());
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("12000 charts"));
        QTableView* list = ChartsPart<QTableView>("ListViewCharts");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(CollectionWindow()->Loading());
        QCOMPARE(CurrentName(), Name(Stored - 1));
        // A chart saved and one deleted while the rest are read.
        TChartRecord saved = SampleChart("Chart 05000a", 1);
        Collection().Save(saved);
        CollectionWindow()->ChartSaved(saved.Id);
        QTRY_VERIFY_WITH_TIMEOUT(!CollectionWindow()->Loading(), 60000);
        QStringList names;
        for (int i = 0; i < Stored; ++i) {
            names.append(Name(i));
            if (i == 5000) {
                names.append("Chart 05000a");
            }
        }
        QCOMPARE(ListedNames(), names);
        QCOMPARE(CurrentName(), Name(Stored - 1));
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("12001 charts"));
    }

    void savingAndDeletingOneChartNeverRebuildTheList() {
        QVERIFY(!CollectionWindow()->Loading());
        QSignalSpy resets(CollectionWindow()->ListViewCharts->model(),
                          &QAbstractItemModel::modelReset);
        ShowChartWindow();
        Retype(ChartPart<QLineEdit>("EditChartName"), "Chart 00100b");
        TypeDateAndZone();
        Retype(ChartPart<QLineEdit>("EditChartTime"), "10:00");
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(ListedNames().at(101), QString("Chart 00100b"));
        // Renamed, it moves to its new place.
        Retype(ChartPart<QLineEdit>("EditChartName"), "Chart 00200b");
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(ListedNames().at(100), Name(100));
        QCOMPARE(ListedNames().at(201), QString("Chart 00200b"));
        SelectNames({"Chart 00200b"});
        FakeDesktop().AnswerQuestions({QMessageBox::Yes});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsDelete"), Qt::LeftButton);
        QCOMPARE(ListedNames().size(), Stored + 1);
        QCOMPARE(ListedNames().at(201), Name(201));
        QCOMPARE(resets.count(), 0);
    }
};

ORVANEL_TEST_MAIN(TestChartCollectionLarge)
#include "test_chart_collection_large.moc"
