// "&Use" in the chart window: the main window filled from the chart and its
// listing written from each Lot's sign, and every bad input shown in the chart
// window without touching the main window.

#include "ChartTesting.h"

#include "chartviews/ChartModel.h"

class TestChartUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartForChartWindowTests(); }
    void init() { OpenChartWindowOnTheDefaultChart(); }
    void cleanup() { ChartWindow()->hide(); }

    void useFillsTheMainWindowAndListsFromTheLotsSign_data() {
        QTest::addColumn<int>("lot");
        QTest::addColumn<QString>("sign");
        // The peaks count from Fortune's sign, Aquarius, whichever Lot starts the listing;
        // the 30 years of Aquarius hold the tests' now, the 20 of Gemini do not.
        QTest::addColumn<QString>("marks");
        QTest::newRow("Fortune") << 0 << "Aquarius"
                                 << "peak; now";
        QTest::newRow("Spirit") << 1 << "Gemini"
                                << "";
    }
    void useFillsTheMainWindowAndListsFromTheLotsSign() {
        QFETCH(int, lot);
        QFETCH(QString, sign);
        QFETCH(QString, marks);
        // A listing already shown gives way to the new one.
        ListWith(TListingInput());
        ChartPart<TRadioGroup>("RGChartLot")->Item(lot)->click();
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartUse"), Qt::LeftButton);
        const TFormZodiac& f = *FormZodiac;
        QVERIFY(!ChartWindow()->isVisible());
        QCOMPARE(f.EditName->text(), QString("Native"));
        QCOMPARE(f.SpinEditYear->Value(), 2000);
        QCOMPARE(f.ComboBoxMonth->currentText(), QString("January"));
        QCOMPARE(f.SpinEditDay->Value(), 1);
        // The local time of birth, as the main window's time field writes it.
        QCOMPARE(f.EditTime->text(), QString("12:05:20"));
        QCOMPARE(f.ComboBoxStartSign->currentText(), sign);
        const QStringList lines = Lines(f.ListBoxOrvanel);
        QCOMPARE(lines.mid(0, 4), QStringList({"Major and Sub Period Releasings For:", "Native",
                                               " ", sign + " major and sub begin 1/1/2000"}));
        QCOMPARE(
            f.ListBoxOrvanel->model()->index(3, 0).data(Qt::AccessibleDescriptionRole).toString(),
            marks);
        QCOMPARE(CommandStates(), Listed);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void useStartsTheListingFromEachLotsSign_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("lot");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("peak");
        // 2000 January 1 in London: at 13:00 UT a day chart, at 16:00 UT, after sunset,
        // a night chart; each has its seven Lots in seven signs. The peaks count from
        // Fortune's sign (Pisces by day, Virgo by night) whichever Lot starts.
        const QStringList day = {"Pisces", "Cancer", "Libra", "Leo", "Gemini", "Aquarius", "Aries"};
        const QList<bool> dayPeaks = {true, false, false, false, true, false, false};
        const QStringList night = {"Virgo",     "Taurus", "Sagittarius", "Scorpio",
                                   "Capricorn", "Leo",    "Pisces"};
        const QList<bool> nightPeaks = {true, false, true, false, false, false, true};
        for (int lot = 0; lot < KLotCount; ++lot) {
            QTest::addRow("by day from %s", KLotNames[lot].data())
                << "13:00" << lot << day[lot] << dayPeaks[lot];
            QTest::addRow("by night from %s", KLotNames[lot].data())
                << "16:00" << lot << night[lot] << nightPeaks[lot];
        }
    }
    void useStartsTheListingFromEachLotsSign() {
        QFETCH(QString, time);
        QFETCH(int, lot);
        QFETCH(QString, sign);
        QFETCH(bool, peak);
        TBirthData data;
        data.Time = time;
        data.Lot = lot;
        TypeBirthData(data);
        const QString sect = time == "13:00" ? "Day chart" : "Night chart";
        QCOMPARE(ChartPart<QLabel>("LabelChartSect")->text(), sect);
        QCOMPARE(ChartPart<TChartView>("ListBoxChart")->accessibleDescription(), sect);
        QVERIFY(ChartLines()[TChartModel::LotRow(lot)].endsWith(" " + sign));
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartUse"), Qt::LeftButton);
        QVERIFY(!ChartWindow()->isVisible());
        const TFormZodiac& f = *FormZodiac;
        QCOMPARE(f.ComboBoxStartSign->currentText(), sign);
        QCOMPARE(Lines(f.ListBoxOrvanel).value(3), sign + " major and sub begin 1/1/2000");
        const QStringList marks = f.ListBoxOrvanel->model()
                                      ->index(3, 0)
                                      .data(Qt::AccessibleDescriptionRole)
                                      .toString()
                                      .split("; ");
        QCOMPARE(marks.contains("peak"), peak);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void badInputShowsItsMessageAndChangesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("unreadable time") << "EditChartTime"
                                         << "25:00"
                                         << "'25:00' is not a valid time";
        QTest::newRow("unreadable latitude") << "EditChartLatitude"
                                             << "51 30 E"
                                             << "'51 30 E' is not a valid latitude";
        QTest::newRow("latitude beyond the pole")
            << "EditChartLatitude"
            << "91 N"
            << "The latitude must lie between 90\u00B0S and 90\u00B0N";
        QTest::newRow("unreadable longitude") << "EditChartLongitude"
                                              << "east"
                                              << "'east' is not a valid longitude";
        QTest::newRow("moment out of range")
            << "SpinEditChartYear"
            << "-4000"
            << "The moment lies outside the range of the ephemeris, -3001-02-28 to 3003-04-29 "
               "(astronomical years: -3001 is 3002 BC)";
        QTest::newRow("day beyond the month") << "SpinEditChartDay"
                                              << "31"
                                              << "";
        QTest::newRow("a pole") << "EditChartLatitude"
                                << "90 S"
                                << "At a pole the horizon has no east, so the chart has no "
                                   "Ascendant";
    }
    void badInputShowsItsMessageAndChangesNothing() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        if (message.isEmpty()) {
            // February has no 31st.
            ChartPart<QComboBox>("ComboBoxChartMonth")->setCurrentIndex(1);
            message = "February 31, 2000 is not a date of the calendar";
        }
        const QStringList before = MainWindowState();
        Retype(FindChildByName<QWidget>(ChartWindow(), field), text);
        QCOMPARE(ChartPart<QLabel>("LabelChartMessage")->text(), message);
        QVERIFY(ChartLines().isEmpty());
        QVERIFY(ChartPart<QLabel>("LabelChartSect")->text().isEmpty());
        QVERIFY(ChartPart<TChartView>("ListBoxChart")->accessibleDescription().isEmpty());
        QVERIFY(!ChartWindow()->Chart());
        QVERIFY(!ChartPart<QPushButton>("BtnChartUse")->isEnabled());
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartUse"), Qt::LeftButton);
        QVERIFY(ChartWindow()->isVisible());
        QCOMPARE(MainWindowState(), before);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }
    // A chart window is made with a context, here the main window's, and any
    // number of them can exist: each keeps its own chart, and each one's "&Use"
    // lists from its own.
    void aSecondChartWindowKeepsItsOwnChartAndListsFromIt() {
        TFormChart second(*FormZodiac);
        second.ShowForm();
        Retype(FindChildByName<QLineEdit>(&second, "EditChartName"), "Second");
        Retype(FindChildByName<QLineEdit>(&second, "EditChartLatitude"), "51 30 N");
        Retype(FindChildByName<QLineEdit>(&second, "EditChartLongitude"), "0 07 W");
        Retype(FindChildByName<TSpinEdit>(&second, "SpinEditChartYear"), "1990");
        QCOMPARE(ChartPart<QLineEdit>("EditChartName")->text(), QString("Native"));
        QTest::mouseClick(FindChildByName<QPushButton>(&second, "BtnChartUse"), Qt::LeftButton);
        QCOMPARE(FormZodiac->EditName->text(), QString("Second"));
        QCOMPARE(FormZodiac->SpinEditYear->Value(), 1990);
        QCOMPARE(ChartPart<QLineEdit>("EditChartName")->text(), QString("Native"));
        QCOMPARE(ChartPart<TSpinEdit>("SpinEditChartYear")->Value(), 2000);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }
};

ORVANEL_TEST_MAIN(TestChartUse)
#include "test_chart_use.moc"
