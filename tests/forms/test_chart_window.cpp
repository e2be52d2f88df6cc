// The chart window driven by its object names: opened by Ctrl+K and the Tools
// menu, birth data typed into it, the chart shown as a table as the fields change
// (its rows' accessible names, the chosen Lot's row), the time zone's offset and
// notes, "&Use" filling the main window and writing the listing from each Lot's
// sign, and every bad input shown in the window without touching the main window.

#include "ZodiacTesting.h"

#include "chart/Chart.h"
#include "chart/Coordinates.h"
#include "chartviews/ChartModel.h"
#include "chartviews/ChartView.h"
#include "desktop/Hints.h"
#include "forms/ChartF.h"

#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// What the user sees of the main window: the fields "&Use" sets and the list.
QStringList MainWindowState() {
    const TFormZodiac& f = *FormZodiac;
    return QStringList{
               f.EditName->text(),    f.SpinEditYear->Text(), f.ComboBoxMonth->currentText(),
               f.SpinEditDay->Text(), f.EditTime->text(),     f.ComboBoxStartSign->currentText()} +
           Lines(f.ListBoxOrvanel);
}

template <class T> T* Part(const char* name) {
    return FindChildByName<T>(FormChart, name);
}

void Retype(QWidget* field, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (edit == nullptr) {
        edit = static_cast<TSpinEdit*>(field)->Edit();
    }
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The birth data of a chart, typed as the user types it.
struct TBirthData {
    QString Name = "Native";
    QString Year = "2000";
    int MonthIndex = 0;
    QString Day = "1";
    QString Time = "12:05:20";
    QString Zone = "Universal Time";
    QString Latitude = "51 30 N";
    QString Longitude = "0 07 W";
    int Zodiac = 0;
    int Lot = 0;
};

void TypeBirthData(const TBirthData& data) {
    Retype(Part<QLineEdit>("EditChartName"), data.Name);
    Retype(Part<TSpinEdit>("SpinEditChartYear"), data.Year);
    Part<QComboBox>("ComboBoxChartMonth")->setCurrentIndex(data.MonthIndex);
    Retype(Part<TSpinEdit>("SpinEditChartDay"), data.Day);
    Retype(Part<QLineEdit>("EditChartTime"), data.Time);
    auto* zone = Part<QComboBox>("ComboBoxChartZone");
    zone->setFocus();
    // Type-ahead: the zone's name picks it, typed after a pause that starts a new search.
    QTest::qWait(QApplication::keyboardInputInterval() + 20);
    QTest::keyClicks(zone, data.Zone);
    Retype(Part<QLineEdit>("EditChartLatitude"), data.Latitude);
    Retype(Part<QLineEdit>("EditChartLongitude"), data.Longitude);
    Part<TRadioGroup>("RGChartZodiac")->Item(data.Zodiac)->click();
    Part<TRadioGroup>("RGChartLot")->Item(data.Lot)->click();
}

// Each row of the chart's table as a screen reader names it: the accessible text
// its cells give (tests/chartviews shows Qt's accessible cells speak it).
QStringList ChartLines() {
    const QAbstractItemModel* model = Part<TChartView>("ListBoxChart")->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        lines.append(model->index(row, 0).data(Qt::AccessibleTextRole).toString());
        // Every cell of the row says the whole line.
        for (int column = 1; column < model->columnCount(); ++column) {
            if (model->index(row, column).data(Qt::AccessibleTextRole) != lines.back()) {
                lines.back() += " (cells differ)";
            }
        }
    }
    return lines;
}

// The rows as the table shows them, their cells joined by " | ".
QStringList ChartCells() {
    const QAbstractItemModel* model = Part<TChartView>("ListBoxChart")->model();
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
    void initTestCase() {
        QVERIFY(StartProgramOnce());
        // A shorter pause between two searches of the type-ahead keeps the tests quick.
        QApplication::setKeyboardInputInterval(60);
    }
    void init() {
        QVERIFY(ResetMainWindow());
        QTest::keyClick(FormZodiac, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(FormChart);
        QTRY_VERIFY(FormChart->isVisible());
        TypeBirthData(TBirthData());
    }
    void cleanup() { FormChart->hide(); }

    void controlKOpensTheOneWindowThatKeepsItsFields() {
        TFormChart* first = FormChart;
        Retype(Part<QLineEdit>("EditChartName"), "Kept");
        FormChart->hide();
        QVERIFY(ActivateMainWindow());
        QVERIFY(TriggerAction(FormZodiac, "StartFromChart1"));
        QCOMPARE(FormChart, first);
        QVERIFY(FormChart->isVisible());
        QCOMPARE(Part<QLineEdit>("EditChartName")->text(), QString("Kept"));
        QCOMPARE(Application->Forms().back(), FormChart);
    }

    void typedBirthDataShowsTheChart() {
        // 2000 January 1, 12:05:20 UT, London: Fortune in the last minutes of Aquarius.
        const TChart chart = CastChart({2451545.0 + 320.0 / 86400.0, 51.5, -7.0 / 60.0});
        QStringList lines = {Shown("Sun", chart.Sun),
                             Shown("Moon", chart.Moon),
                             Shown("Ascendant", chart.Ascendant),
                             Shown("Mercury", chart.Mercury),
                             Shown("Venus", chart.Venus),
                             Shown("Mars", chart.Mars),
                             Shown("Jupiter", chart.Jupiter),
                             Shown("Saturn", chart.Saturn),
                             "Lot of Fortune: 29\u00B055' Aquarius"};
        for (const char* lot : {"Spirit", "Eros", "Necessity", "Courage", "Victory", "Nemesis"}) {
            lines.append(Shown(qPrintable(QString("Lot of ") + lot),
                               chart.Lots[static_cast<std::size_t>(lines.size() - 8)]));
        }
        QCOMPARE(ChartLines(), lines);
        QCOMPARE(Part<QLabel>("LabelChartSect")->text(), QString("Day chart"));
        QCOMPARE(Part<QLabel>("LabelChartOffset")->text(), QString("UTC+00:00 (UT)"));
        QCOMPARE(Part<QLabel>("LabelChartLatitude")->text(), QString("51\u00B030'N"));
        QCOMPARE(Part<QLabel>("LabelChartLongitude")->text(), QString("0\u00B007'W"));
        QVERIFY(Part<QPushButton>("BtnChartUse")->isEnabled());
        QVERIFY(Part<QLabel>("LabelChartMessage")->text().isEmpty());
    }

    void theTableShowsPointLongitudeAndSignInColumns() {
        const QAbstractItemModel* model = Part<TChartView>("ListBoxChart")->model();
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column) {
            headers.append(model->headerData(column, Qt::Horizontal).toString());
        }
        QCOMPARE(headers, QStringList({"Point", "Longitude", "Sign"}));
        // The same chart's planets and Lots, read off the table (tests/chart works
        // these Lots out by hand from these positions).
        QCOMPARE(
            ChartCells(),
            QStringList(
                {"Sun | 10\u00B022' | Capricorn", "Moon | 13\u00B022' | Scorpio",
                 "Ascendant | 26\u00B055' | Aries", "Mercury | 1\u00B053' | Capricorn",
                 "Venus | 1\u00B034' | Sagittarius", "Mars | 27\u00B057' | Aquarius",
                 "Jupiter | 25\u00B015' | Aries", "Saturn | 10\u00B023' | Taurus",
                 "Lot of Fortune | 29\u00B055' | Aquarius", "Lot of Spirit | 23\u00B055' | Gemini",
                 "Lot of Eros | 4\u00B033' | Libra", "Lot of Necessity | 24\u00B057' | Gemini",
                 "Lot of Courage | 28\u00B053' | Aries", "Lot of Victory | 28\u00B014' | Aquarius",
                 "Lot of Nemesis | 16\u00B027' | Aquarius"}));
        // Every row shows whole, without scrolling.
        auto* table = Part<TChartView>("ListBoxChart");
        QVERIFY(table->verticalScrollBar()->maximum() == 0);
        QVERIFY(table->horizontalScrollBar()->maximum() == 0);
    }

    void theChosenLotsRowIsBoldAndSaysSo_data() {
        QTest::addColumn<int>("lot");
        for (int lot = 0; lot < KLotCount; ++lot) {
            QTest::newRow(KLotNames[lot].data()) << lot;
        }
    }
    void theChosenLotsRowIsBoldAndSaysSo() {
        QFETCH(int, lot);
        auto* group = Part<TRadioGroup>("RGChartLot");
        QTest::mouseClick(group->Item(lot), Qt::LeftButton, {},
                          QPoint(5, group->Item(lot)->height() / 2));
        QCOMPARE(group->ItemIndex(), lot);
        const QAbstractItemModel* model = Part<TChartView>("ListBoxChart")->model();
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
        auto* group = Part<TRadioGroup>("RGChartLot");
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
                Part<TRadioGroup>("RGChartZodiac")->height() + group->Item(0)->height());
    }

    void aSiderealZodiacShowsItsAyanamsa() {
        Part<TRadioGroup>("RGChartZodiac")->Item(2)->click();
        QCOMPARE(ChartLines().size(), 16);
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
        QCOMPARE(Part<QComboBox>("ComboBoxChartZone")->currentText(), QString("Europe/London"));
        QCOMPARE(Part<QLabel>("LabelChartOffset")->text(), offset);
        const QString shownNote = Part<QLabel>("LabelChartZoneNote")->text();
        QVERIFY2(note.isEmpty() ? shownNote.isEmpty() : shownNote.contains(note),
                 qPrintable(shownNote));
        QCOMPARE(ChartLines().size(), 15);
    }

    void localMeanTimeComesFromTheTypedLongitude() {
        TBirthData data;
        data.Zone = "Local mean time";
        data.Longitude = "151 13 E";
        TypeBirthData(data);
        QCOMPARE(Part<QComboBox>("ComboBoxChartZone")->currentText(), QString("Local mean time"));
        QCOMPARE(Part<QLabel>("LabelChartOffset")->text(), QString("UTC+10:04:52 (LMT)"));
        Retype(Part<QLineEdit>("EditChartLongitude"), "0 07 W");
        QCOMPARE(Part<QLabel>("LabelChartOffset")->text(), QString("UTC-00:00:28 (LMT)"));
        QVERIFY(Part<QLabel>("LabelChartZoneNote")->text().isEmpty());
    }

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
        Part<TRadioGroup>("RGChartLot")->Item(lot)->click();
        QTest::mouseClick(Part<QPushButton>("BtnChartUse"), Qt::LeftButton);
        const TFormZodiac& f = *FormZodiac;
        QVERIFY(!FormChart->isVisible());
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
        QCOMPARE(Part<QLabel>("LabelChartSect")->text(), sect);
        QCOMPARE(Part<TChartView>("ListBoxChart")->accessibleDescription(), sect);
        QVERIFY(ChartLines()[TChartModel::LotRow(lot)].endsWith(" " + sign));
        QTest::mouseClick(Part<QPushButton>("BtnChartUse"), Qt::LeftButton);
        QVERIFY(!FormChart->isVisible());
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
            Part<QComboBox>("ComboBoxChartMonth")->setCurrentIndex(1);
            message = "February 31, 2000 is not a date of the calendar";
        }
        const QStringList before = MainWindowState();
        Retype(FindChildByName<QWidget>(FormChart, field), text);
        QCOMPARE(Part<QLabel>("LabelChartMessage")->text(), message);
        QVERIFY(ChartLines().isEmpty());
        QVERIFY(Part<QLabel>("LabelChartSect")->text().isEmpty());
        QVERIFY(Part<TChartView>("ListBoxChart")->accessibleDescription().isEmpty());
        QVERIFY(!FormChart->Chart());
        QVERIFY(!Part<QPushButton>("BtnChartUse")->isEnabled());
        QTest::mouseClick(Part<QPushButton>("BtnChartUse"), Qt::LeftButton);
        QVERIFY(FormChart->isVisible());
        QCOMPARE(MainWindowState(), before);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void tabRunsThroughTheFieldsInTheirOrderOnTheScreen() {
        // The typed coordinates' nearest place offers its zone after the longitude.
        const QStringList order = {
            "EditChartName",      "ComboBoxChartMonth",  "SpinEditChartDay", "SpinEditChartYear",
            "EditChartTime",      "ComboBoxChartZone",   "EditChartPlace",   "EditChartLatitude",
            "EditChartLongitude", "BtnChartNearestZone", "RGChartZodiac",    "RGChartLot",
            "MemoChartNotes",     "ListBoxChart",        "BtnChartSave",     "BtnChartNew",
            "BtnChartCharts",     "BtnChartUse",         "BtnChartClose"};
        Part<QLineEdit>("EditChartName")->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabThrough(order), order + QStringList{order.front()});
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
        QCOMPARE(Part<QLabel>("LabelChartMessage")->text(), message);
        QCOMPARE(Part<QPushButton>("BtnChartUse")->isEnabled(), message.isEmpty());
    }

    void closeAndEscapeHideTheWindow() {
        QTest::mouseClick(Part<QPushButton>("BtnChartClose"), Qt::LeftButton);
        QVERIFY(!FormChart->isVisible());
        FormChart->ShowForm();
        QTest::keyClick(FormChart, Qt::Key_Escape);
        QVERIFY(!FormChart->isVisible());
    }
};

ORVANEL_TEST_MAIN(TestChartWindow)
#include "test_chart_window.moc"
