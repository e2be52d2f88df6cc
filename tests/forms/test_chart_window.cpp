// The chart window driven by its object names: opened by Ctrl+K and the Tools
// menu, birth data typed into it, the chart shown as a table as the fields change
// (its rows' accessible names, the chosen Lot's row), the time zone's offset and
// notes, the order of its fields, its inputs scrolling in a short window, and
// dates in the program's calendar.

#include "ChartTesting.h"

#include "chart/Chart.h"
#include "chart/Coordinates.h"
#include "chartviews/ChartModel.h"
#include "chartviews/ChartWheel.h"
#include "desktop/Hints.h"

#include <QCheckBox>
#include <QMenu>
#include <QScrollBar>

namespace {

// The rows as the table shows them, their cells joined by " | ".
QStringList ChartCells() {
    const QAbstractItemModel* model = ChartPart<TChartView>("ListBoxChart")->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->index(row, column).data().toString());
        }
        rows.append(cells.join(" | "));
    }
    return rows;
}

QString Shown(const char* name, double longitude) {
    return QString(name) + ": " + QString::fromStdString(ZodiacPositionText(longitude));
}

} // namespace

class TestChartWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartForChartWindowTests(); }
    void init() { OpenChartWindowOnTheDefaultChart(); }
    void cleanup() { ChartWindow()->hide(); }

    void controlKOpensTheOneWindowThatKeepsItsFields() {
        TFormChart* first = ChartWindow();
        Retype(ChartPart<QLineEdit>("EditChartName"), "Kept");
        ChartWindow()->hide();
        QVERIFY(ActivateMainWindow());
        QVERIFY(TriggerAction(FormZodiac, "StartFromChart1"));
        QCOMPARE(ChartWindow(), first);
        QVERIFY(ChartWindow()->isVisible());
        QCOMPARE(ChartPart<QLineEdit>("EditChartName")->text(), QString("Kept"));
        QCOMPARE(Application->Forms().back(), ChartWindow());
    }

    void typedBirthDataShowsTheChart() {
        // 2000 January 1, 12:05:20 UT, London: Fortune in the last minutes of Aquarius.
        const TChart chart = CastChart({2451545.0 + 320.0 / 86400.0, 51.5, -7.0 / 60.0});
        QStringList lines = {Shown("Sun", chart.Sun),
                             Shown("Moon", chart.Moon),
                             Shown("Ascendant", chart.Ascendant),
                             Shown("Midheaven", chart.Midheaven),
                             Shown("Mercury", chart.Mercury),
                             Shown("Venus", chart.Venus),
                             Shown("Mars", chart.Mars),
                             Shown("Jupiter", chart.Jupiter),
                             Shown("Saturn", chart.Saturn),
                             "Lot of Fortune: 29\u00B055' Aquarius"};
        for (const char* lot : {"Spirit", "Eros", "Necessity", "Courage", "Victory", "Nemesis"}) {
            lines.append(Shown(qPrintable(QString("Lot of ") + lot),
                               chart.Lots[static_cast<std::size_t>(lines.size() - 9)]));
        }
        QCOMPARE(ChartLines(), lines);
        QCOMPARE(ChartPart<QLabel>("LabelChartSect")->text(), QString("Day chart"));
        QCOMPARE(ChartPart<QLabel>("LabelChartOffset")->text(), QString("UTC+00:00 (UT)"));
        QCOMPARE(ChartPart<QLabel>("LabelChartLatitude")->text(), QString("51\u00B030'N"));
        QCOMPARE(ChartPart<QLabel>("LabelChartLongitude")->text(), QString("0\u00B007'W"));
        QVERIFY(ChartPart<QPushButton>("BtnChartUse")->isEnabled());
        QVERIFY(ChartPart<QLabel>("LabelChartMessage")->text().isEmpty());
    }

    void theTableShowsPointLongitudeAndSignInColumns() {
        const QAbstractItemModel* model = ChartPart<TChartView>("ListBoxChart")->model();
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column) {
            headers.append(model->headerData(column, Qt::Horizontal).toString());
        }
        QCOMPARE(headers, QStringList({"Point", "Longitude", "Sign"}));
        // The same chart's planets and Lots, read off the table (tests/chart works
        // these Lots out by hand from these positions).
        QCOMPARE(
            ChartCells(),
            QStringList({"Sun | 10\u00B022' | Capricorn", "Moon | 13\u00B022' | Scorpio",
                         "Ascendant | 26\u00B055' | Aries", "Midheaven | 10\u00B044' | Capricorn",
                         "Mercury | 1\u00B053' | Capricorn", "Venus | 1\u00B034' | Sagittarius",
                         "Mars | 27\u00B057' | Aquarius", "Jupiter | 25\u00B015' | Aries",
                         "Saturn | 10\u00B023' | Taurus", "Lot of Fortune | 29\u00B055' | Aquarius",
                         "Lot of Spirit | 23\u00B055' | Gemini", "Lot of Eros | 4\u00B033' | Libra",
                         "Lot of Necessity | 24\u00B057' | Gemini",
                         "Lot of Courage | 28\u00B053' | Aries",
                         "Lot of Victory | 28\u00B014' | Aquarius",
                         "Lot of Nemesis | 16\u00B027' | Aquarius"}));
        // Every row shows whole, without scrolling.
        auto* table = ChartPart<TChartView>("ListBoxChart");
        QVERIFY(table->verticalScrollBar()->maximum() == 0);
        QVERIFY(table->horizontalScrollBar()->maximum() == 0);
    }

    void theWheelBesideTheTableFollowsTheChartAndItsChoices() {
        auto* wheel = ChartPart<TChartWheel>("WheelChart");
        auto* table = ChartPart<TChartView>("ListBoxChart");
        QVERIFY(wheel->isVisible());
        QVERIFY(wheel->mapTo(ChartWindow(), QPoint(0, 0)).x() >=
                table->mapTo(ChartWindow(), QPoint(table->width(), 0)).x());
        QVERIFY(wheel->HasChart());
        QCOMPARE(wheel->Scene().Chart.Moon, ChartWindow()->Chart()->Moon);
        auto* lots = ChartPart<QCheckBox>("CheckBoxWheelLots");
        auto* aspects = ChartPart<QCheckBox>("CheckBoxWheelAspects");
        QCOMPARE(lots->text(), QString("Lots"));
        QCOMPARE(aspects->text(), QString("&Aspects"));
        QVERIFY(lots->isChecked() && aspects->isChecked());
        const std::size_t shown = wheel->PointCount();
        lots->click();
        QCOMPARE(wheel->PointCount(), shown - KLotCount);
        lots->click();
        QCOMPARE(wheel->PointCount(), shown);
        aspects->click();
        QVERIFY(!wheel->Scene().ShowAspects);
        aspects->click();
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), "95N");
        QVERIFY(!wheel->HasChart());
        QCOMPARE(wheel->PointCount(), std::size_t{0});
        // At a pole: the planets alone, without houses, axes or Lots, and the message why.
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), "90N");
        QVERIFY(ChartPart<QLabel>("LabelChartMessage")->text().contains("no Ascendant"));
        QVERIFY(wheel->HasChart());
        QVERIFY(!wheel->Scene().HasAscendant);
        QCOMPARE(wheel->PointCount(), std::size_t{7});
        QCOMPARE(wheel->PointText(0).startsWith("Sun "), true);
        QVERIFY(!wheel->PointText(0).contains("house"));
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), "51 30 N");
        QVERIFY(wheel->HasChart());
        QVERIFY(wheel->Scene().HasAscendant);
    }

    void theChosenLotsRowIsBoldAndSaysSo_data() {
        QTest::addColumn<int>("lot");
        for (int lot = 0; lot < KLotCount; ++lot) {
            QTest::newRow(KLotNames[lot].data()) << lot;
        }
    }
    void theChosenLotsRowIsBoldAndSaysSo() {
        QFETCH(int, lot);
        auto* group = ChartPart<TRadioGroup>("RGChartLot");
        QTest::mouseClick(group->Item(lot), Qt::LeftButton, {},
                          QPoint(5, group->Item(lot)->height() / 2));
        QCOMPARE(group->ItemIndex(), lot);
        const QAbstractItemModel* model = ChartPart<TChartView>("ListBoxChart")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const bool chosen = row == TChartModel::LotRow(lot);
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                QCOMPARE(index.data(Qt::FontRole).value<QFont>().bold(), chosen);
                QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(),
                         chosen ? QString("chosen to start the listing") : QString());
            }
        }
        QVERIFY(ChartLines()[TChartModel::LotRow(lot)].startsWith("Lot of " +
                                                                  group->Item(lot)->text() + ": "));
    }

    void theLotsAreOfferedInTheirOrderInColumns() {
        auto* group = ChartPart<TRadioGroup>("RGChartLot");
        QStringList captions;
        for (int lot = 0; lot < group->Count(); ++lot) {
            captions.append(group->Item(lot)->text());
        }
        QCOMPARE(captions, QStringList({"Fortune", "Spirit", "Eros", "Necessity", "Courage",
                                        "Victory", "Nemesis"}));
        // The menu command's hint names them all.
        const QString hint = HintOf(FindChildByName<QAction>(FormZodiac, "StartFromChart1"));
        for (const QString& lot : captions) {
            QVERIFY2(hint.contains(lot), qPrintable(hint));
        }
        // Two columns, so the group is no taller than four items.
        QVERIFY(group->Item(4)->x() > group->Item(3)->x());
        QCOMPARE(group->Item(4)->y(), group->Item(0)->y());
        QVERIFY(group->height() <=
                ChartPart<TRadioGroup>("RGChartZodiac")->height() + group->Item(0)->height());
    }

    void aSiderealZodiacShowsItsAyanamsa() {
        ChartPart<TRadioGroup>("RGChartZodiac")->Item(2)->click();
        QCOMPARE(ChartLines().size(), 17);
        QCOMPARE(ChartLines().back(), QString("Ayanamsa: 23\u00B051'"));
        QCOMPARE(ChartCells().back(), QString("Ayanamsa | 23\u00B051' | "));
    }

    void theZoneGivesTheOffsetAndItsNotes_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("note");
        QTest::newRow("summer time") << "1990-7-1"
                                     << "12:00"
                                     << "UTC+01:00 (BST)" << QString();
        QTest::newRow("the skipped hour")
            << "2020-3-29"
            << "1:30"
            << "UTC+00:00 (GMT)"
            << "This local time does not exist: the clocks skipped it.";
        QTest::newRow("the repeated hour") << "2020-10-25"
                                           << "1:30"
                                           << "UTC+01:00 (BST)"
                                           << "This local time occurs twice: the clocks went back.";
        // Before the zone's first rule: the birth place's own mean time (0°07'W), not
        // London's.
        QTest::newRow("before 1900") << "1840-6-1"
                                     << "12:00"
                                     << "LMT of the birth place, UTC\u221200:00:28"
                                     << "the local mean time of the birth place";
    }
    void theZoneGivesTheOffsetAndItsNotes() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, offset);
        QFETCH(QString, note);
        const QStringList parts = date.split('-');
        TBirthData data;
        data.Year = parts[0];
        data.MonthIndex = parts[1].toInt() - 1;
        data.Day = parts[2];
        data.Time = time;
        data.Zone = "Europe/Lon";
        TypeBirthData(data);
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartZone")->currentText(),
                 QString("Europe/London"));
        QCOMPARE(ChartPart<QLabel>("LabelChartOffset")->text(), offset);
        const QString shownNote = ChartPart<QLabel>("LabelChartZoneNote")->text();
        QVERIFY2(note.isEmpty() ? shownNote.isEmpty() : shownNote.contains(note),
                 qPrintable(shownNote));
        QCOMPARE(ChartLines().size(), 16);
    }

    void localMeanTimeComesFromTheTypedLongitude() {
        TBirthData data;
        data.Zone = "Local mean time";
        data.Longitude = "151 13 E";
        TypeBirthData(data);
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartZone")->currentText(),
                 QString("Local mean time"));
        QCOMPARE(ChartPart<QLabel>("LabelChartOffset")->text(), QString("UTC+10:04:52 (LMT)"));
        Retype(ChartPart<QLineEdit>("EditChartLongitude"), "0 07 W");
        QCOMPARE(ChartPart<QLabel>("LabelChartOffset")->text(), QString("UTC-00:00:28 (LMT)"));
        QVERIFY(ChartPart<QLabel>("LabelChartZoneNote")->text().isEmpty());
    }

    void tabRunsThroughTheFieldsInTheirOrderOnTheScreen() {
        // The typed coordinates' nearest place offers its zone after the longitude.
        const QStringList order = {
            "EditChartName",     "ComboBoxChartSex",     "ComboBoxChartMonth",  "SpinEditChartDay",
            "SpinEditChartYear", "EditChartTime",        "ComboBoxChartZone",   "EditChartPlace",
            "EditChartLatitude", "EditChartLongitude",   "BtnChartNearestZone", "RGChartZodiac",
            "RGChartLot",        "MemoChartNotes",       "ListBoxChart",        "WheelChart",
            "CheckBoxWheelLots", "CheckBoxWheelAspects", "BtnChartSave",        "BtnChartNew",
            "BtnChartCharts",    "BtnChartUse",          "BtnChartClose"};
        ChartPart<QLineEdit>("EditChartName")->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabThrough(order), order + QStringList{order.front()});
    }

    void aShortWindowScrollsItsInputsAndKeepsItsButtons() {
        QWidget* window = ChartWindow();
        const QSize before = window->size();
        window->resize(window->width(), 260);
        QApplication::processEvents();
        QCOMPARE(window->height(), 260);
        for (const char* name :
             {"BtnChartSave", "BtnChartNew", "BtnChartCharts", "BtnChartUse", "BtnChartClose"}) {
            auto* button = ChartPart<QPushButton>(name);
            const QRect inWindow(button->mapTo(window, QPoint()), button->size());
            QVERIFY2(window->rect().contains(inWindow), name);
        }
        // The notes at the pane's foot come into sight when they take the focus.
        auto* notes = ChartPart<QWidget>("MemoChartNotes");
        notes->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QWidget* pane = notes->parentWidget()->parentWidget();
        const QRect shown(notes->mapTo(pane, QPoint()), QSize(notes->width(), 1));
        QVERIFY(pane->rect().contains(shown));
        window->resize(before);
    }

    void datesFollowTheProgramsCalendar_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("message");
        QTest::newRow("29 February 1500, a Julian leap year") << "1500" << 1 << "29" << QString();
        QTest::newRow("29 February 1700, no Gregorian leap year")
            << "1700" << 1 << "29"
            << "February 29, 1700 is not a date of the calendar";
        QTest::newRow("the last Julian day") << "1582" << 9 << "4" << QString();
        QTest::newRow("a day the reform left out")
            << "1582" << 9 << "10"
            << "October 10, 1582 is not a date of the calendar";
        QTest::newRow("the first Gregorian day") << "1582" << 9 << "15" << QString();
    }
    void datesFollowTheProgramsCalendar() {
        QFETCH(QString, year);
        QFETCH(int, monthIndex);
        QFETCH(QString, day);
        QFETCH(QString, message);
        TBirthData data;
        data.Year = year;
        data.MonthIndex = monthIndex;
        data.Day = day;
        TypeBirthData(data);
        QCOMPARE(ChartPart<QLabel>("LabelChartMessage")->text(), message);
        QCOMPARE(ChartPart<QPushButton>("BtnChartUse")->isEnabled(), message.isEmpty());
    }

    void closeAndEscapeHideTheWindow() {
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartClose"), Qt::LeftButton);
        QVERIFY(!ChartWindow()->isVisible());
        ChartWindow()->ShowForm();
        QTest::keyClick(ChartWindow(), Qt::Key_Escape);
        QVERIFY(!ChartWindow()->isVisible());
    }
};

ORVANEL_TEST_MAIN(TestChartWindow)
#include "test_chart_window.moc"
