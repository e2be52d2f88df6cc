// What the chart window chose comes back from the collection: a birth place taken
// from the atlas with its full name and coordinates, and each of the seven Lots
// by its caption, so that a chart reopens with the Lot it was saved with.

#include "CollectionTesting.h"

#include <QListView>
#include <QRadioButton>

namespace {

// The chart window showing a new chart of that name, born at 08:15.
void ShowNewChart(const QString& name) {
    QTest::keyClick(FormZodiac, Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(ChartWindow()->isVisible());
    Retype(ChartPart<QLineEdit>("EditChartName"), name);
    // A new chart has no date and no zone until they are given.
    Retype(ChartPart<TSpinEdit>("SpinEditChartYear"), "1990");
    ChartPart<QComboBox>("ComboBoxChartMonth")->setCurrentIndex(4);
    Retype(ChartPart<TSpinEdit>("SpinEditChartDay"), "17");
    Retype(ChartPart<QLineEdit>("EditChartTime"), "08:15");
    ChartPart<QComboBox>("ComboBoxChartZone")->setCurrentIndex(0);
}

void SaveByKey() {
    ChartWindow()->activateWindow();
    QApplication::setActiveWindow(ChartWindow());
    QVERIFY(QTest::qWaitForWindowActive(ChartWindow()));
    QTest::keyClick(ChartWindow(), Qt::Key_S, Qt::ControlModifier);
}

} // namespace

class TestChartCollectionChoices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartWithTemporaryData()); }
    void init() { ResetWindowsAndCollection(); }

    void aPlaceChosenFromTheAtlasComesBackWithItsFullName() {
        ShowNewChart("Atlas, Chosen");
        auto* place = ChartPart<QLineEdit>("EditChartPlace");
        Retype(place, "Liverpool");
        QTest::keyClick(place, Qt::Key_Return);
        QCOMPARE(place->text(), QString("Liverpool, England, United Kingdom"));
        SaveByKey();
        QVERIFY(FakeDesktop().Messages().isEmpty());
        const TChartRecord saved = Collection().Load(ChartWindow()->StoredChart().Id);
        QCOMPARE(saved.Place, std::string("Liverpool, England, United Kingdom"));
        QCOMPARE(saved.Zone, std::string("Europe/London"));
        QCOMPARE(QString::fromStdString(saved.LatitudeText),
                 ChartPart<QLineEdit>("EditChartLatitude")->text());
        QVERIFY(saved.Latitude > 53.3 && saved.Latitude < 53.5);
        QVERIFY(saved.Longitude < -2.9 && saved.Longitude > -3.1);
        // Another chart's matches and nearest place do not stay beside it when it opens.
        ChartWindow()->BtnChartNewClick();
        // The matches close when the user goes on to another field: coordinates first.
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), "53 00 N");
        Retype(ChartPart<QLineEdit>("EditChartLongitude"), "3 00 W");
        Retype(place, "Lon");
        QVERIFY(ChartPart<QListView>("ListBoxChartPlaces")->isVisible());
        QVERIFY(!ChartPart<QLabel>("LabelChartNearest")->text().isEmpty());
        FakeDesktop().AnswerQuestions({QMessageBox::No});
        QVERIFY(ChartWindow()->OpenChart(saved.Id));
        QCOMPARE(place->text(), QString("Liverpool, England, United Kingdom"));
        QCOMPARE(ChartPart<QLineEdit>("EditChartLatitude")->text(),
                 QString::fromStdString(saved.LatitudeText));
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartZone")->currentText(),
                 QString("Europe/London"));
        QVERIFY(!ChartPart<QListView>("ListBoxChartPlaces")->isVisible());
        QVERIFY(ChartPart<QLabel>("LabelChartNearest")->text().isEmpty());
        QVERIFY(!ChartPart<QPushButton>("BtnChartNearestZone")->isEnabled());
        QVERIFY(!ChartWindow()->Modified());
    }

    void everyLotIsKeptByItsCaption_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        const QStringList lots = {"Fortune", "Spirit",  "Eros",   "Necessity",
                                  "Courage", "Victory", "Nemesis"};
        for (int item = 0; item < lots.size(); ++item) {
            QTest::newRow(qPrintable(lots[item])) << item << lots[item];
        }
    }
    void everyLotIsKeptByItsCaption() {
        QFETCH(int, item);
        QFETCH(QString, caption);
        ShowNewChart("Lot of " + caption);
        auto* lots = ChartPart<TRadioGroup>("RGChartLot");
        QTest::mouseClick(lots->Item(item), Qt::LeftButton);
        QCOMPARE(lots->ItemIndex(), item);
        SaveByKey();
        QVERIFY(FakeDesktop().Messages().isEmpty());
        const int64_t id = ChartWindow()->StoredChart().Id;
        QCOMPARE(QString::fromStdString(Collection().Load(id).Lot), caption);
        // Another Lot shown, then the chart opened again.
        ChartWindow()->BtnChartNewClick();
        QTest::mouseClick(lots->Item((item + 3) % lots->Count()), Qt::LeftButton);
        FakeDesktop().AnswerQuestions({QMessageBox::No});
        QVERIFY(ChartWindow()->OpenChart(id));
        QCOMPARE(lots->ItemIndex(), item);
    }
};

ORVANEL_TEST_MAIN(TestChartCollectionChoices)
#include "test_chart_collection_choices.moc"
