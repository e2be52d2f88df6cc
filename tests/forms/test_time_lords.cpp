// The time lords' window driven by its object names: made on first use by Ctrl+J,
// "No chart" until a chart is used, then for the chart "&Use" started the listing
// from: the time lords equal the main listing's lines that hold the moment, the
// profection and the transits follow every change of the moment, a bad moment or
// one outside the ephemeris keeps the last good state, a moment before the birth
// shows the transits only, and the timeline's bars and "Go to Now" set the moment
// only while the listing comes from this chart.

#include "ChartTesting.h"

#include "chart/Chart.h"
#include "chart/Coordinates.h"
#include "chartviews/ChartWheel.h"
#include "listing/LineText.h"
#include "listviews/ListingModel.h"
#include "rtl/Errors.h"
#include "support/PdfText.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Sets a moment in the time lords' window, by typing or through the main listing, and reads back
// its tables, labels, wheel and exported files. Widgets are found by object name inside the
// window, so this lookup serves only once the window exists. Most tests first use a chart, which
// fills the main listing, then trigger the window's action, set the moment and compare the rows
// with the listing's entries or with a direct computation. The main window and its settings are
// shared throughout, so what one test leaves behind is what the next one finds.
template <class T> T* LordsPart(const char* name) {
    return FindChildByName<T>(TimeLordsWindow(), name);
}

// The rows of a table, their cells joined by " | ".
QStringList Rows(const char* table) {
    // Reads the top-level items only. An empty table gives an empty list, which the tests compare
    // with QStringList(); an empty cell still keeps its separators, so the columns stay in place.
    auto* view = LordsPart<QTreeWidget>(table);
    QStringList rows;
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < view->columnCount(); ++column) {
            cells.append(view->topLevelItem(row)->text(column));
        }
        rows.append(cells.join(" | "));
    }
    return rows;
}

// The month index counts from 0, so 9 is October. Year and month go in before the day, so that the
// day is typed into the month it belongs to. The fields change one after another and the moments
// in between mix old and new values; only the state after the time is typed is meant to be
// checked.
void TypeMoment(const QString& day, int monthIndex, const QString& year, const QString& time) {
    Retype(LordsPart<TSpinEdit>("SpinEditLordsYear"), year);
    LordsPart<QComboBox>("ComboBoxLordsMonth")->setCurrentIndex(monthIndex);
    Retype(LordsPart<TSpinEdit>("SpinEditLordsDay"), day);
    Retype(LordsPart<QLineEdit>("EditLordsTime"), time);
}

QString Message() {
    return LordsPart<QLabel>("LabelLordsMessage")->text();
}

// The default chart (2000 January 1, 12:05:20 UT, London) used with a Lot.
void UseTheDefaultChart(int lot) {
    OpenChartWindowOnTheDefaultChart();
    // The lot is the button's index: the tests use 0 for Fortune and 2 for Eros. It is chosen
    // before "Use" is clicked, because that click hands the chart over and starts the listing.
    ChartPart<TRadioGroup>("RGChartLot")->Item(lot)->click();
    QTest::mouseClick(ChartPart<QPushButton>("BtnChartUse"), Qt::LeftButton);
}

const std::vector<TListingEntry>& MainEntries() {
    return FormZodiac->ListBoxOrvanel->Lines().Entries();
}

} // namespace

// There is no init() here, so nothing is reset between tests. Each test after the first therefore
// begins with UseTheDefaultChart, and a test that changes the sign names or the year type sets
// them back before it ends.
class TestTimeLords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartForChartWindowTests(); }

    // Runs first: nothing of the window exists before its command.
    void controlJMakesTheWindowOnFirstUseWithNoChart() {
        QVERIFY(ResetMainWindow());
        // Qt Test runs the slots in the order they are declared; a test that opened the window
        // before this one would make this check fail.
        QVERIFY(TimeLordsWindow() == nullptr);
        QTest::keyClick(FormZodiac, Qt::Key_J, Qt::ControlModifier);
        QVERIFY(TimeLordsWindow() != nullptr);
        QTRY_VERIFY(TimeLordsWindow()->isVisible());
        QCOMPARE(TimeLordsWindow()->windowTitle(), QString("Time Lords - No chart"));
        QVERIFY(Message().startsWith("No chart"));
        QCOMPARE(Rows("ListViewTimeLords"), QStringList());
        QVERIFY(!LordsPart<TChartWheel>("WheelLords")->HasChart());
        TimeLordsWindow()->hide();
    }

    void theLordsAreTheMainListingsLinesThatHoldTheMoment_data() {
        QTest::addColumn<int>("lot");
        QTest::addColumn<int>("rows");
        // Each lot has four rows, L1 to L4: two lots give 8 rows, three give 12.
        QTest::newRow("Fortune: Fortune and Spirit") << 0 << 8;
        QTest::newRow("Eros: Fortune, Spirit and Eros") << 2 << 12;
    }
    void theLordsAreTheMainListingsLinesThatHoldTheMoment() {
        QFETCH(int, lot);
        QFETCH(int, rows);
        UseTheDefaultChart(lot);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        QCOMPARE(TimeLordsWindow()->windowTitle(), QString("Time Lords - Native"));
        // The expected texts are formatted with the main window's own style, so the test holds
        // whichever date and sign style is set.
        const TLineStyle style = FormZodiac->ListingSettings().Style;
        // At a sub period's start and a second before it.
        for (std::size_t n = 5; n < MainEntries().size(); n += 23) {
            const TListingEntry& line = MainEntries()[n];
            // The loop samples every 23rd entry from the sixth on and compares only those of level
            // 2, the ones that the L2 row can equal.
            if (line.Level != 2) {
                continue;
            }
            // A period includes its first instant, so at the line's own Julian day the table has
            // to show this very period and not the one before it.
            FormZodiac->ListingMomentChosen(line.JulianDay);
            const QStringList shown = Rows("ListViewTimeLords");
            QCOMPARE(shown.size(), rows);
            const QString sign =
                QString::fromUtf8(FormatSignNames(line.Sign, style.SignNames).data());
            const QString begins = QString::fromStdString(FormatDateStyle(line.Date, style.Dates));
            const QString expected =
                QString(lot == 0 ? "Fortune" : "Eros") + " | L2 | " + sign + " | " + begins + " | ";
            // With four rows to a lot, Fortune's L2 is row 1 and Eros, the third lot, has its L2
            // in row 2 * 4 + 1 = 9. The expected text stops before the end date, which is left
            // unchecked.
            QVERIFY2(shown[lot == 0 ? 1 : 9].startsWith(expected),
                     qPrintable(shown.join("\n") + "\n" + expected));
            QVERIFY(Message().isEmpty());
        }
    }

    void theProfectionAndTransitsFollowTheTypedMoment() {
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        // Five minutes before the 42nd birthday: 41 years from Aries rising.
        TypeMoment("1", 0, "2042", "12:00:20");
        // The profection moves one sign a year and repeats after twelve: 41 leaves a remainder of
        // 5, and five signs on from Aries is Virgo.
        QCOMPARE(LordsPart<QLabel>("LabelLordsProfection")->text(),
                 QString("Profection: age 41, Virgo; lord of the year Mercury"));
        TypeMoment("1", 0, "2042", "12:05:20");
        // The age changes at the very second of the birth time, not at midnight: 42 leaves a
        // remainder of 6, which is Libra.
        QCOMPARE(LordsPart<QLabel>("LabelLordsProfection")->text(),
                 QString("Profection: age 42, Libra; lord of the year Venus"));
        // The transits are the chart's own computation for the moment's UT.
        const double ut = 2466886.0 + 320.0 / 86400.0; // 2042 January 1, 12:05:20 UT
        const auto sky = CastTransits(ut, TZodiac::Tropical);
        const QStringList transits = Rows("ListViewTransits");
        QCOMPARE(transits.size(), KBodyCount);
        QVERIFY2(transits[0].startsWith(
                     "Sun | " + QString::fromStdString(DegreesInSignText(sky[0].Longitude)) +
                     " | " + QString::fromStdString(SignNameOf(sky[0].Longitude))),
                 qPrintable(transits[0]));
        QVERIFY(transits[10].startsWith("Mean Node | "));
        auto* wheel = LordsPart<TChartWheel>("WheelLords");
        QVERIFY(wheel->Scene().Transits.has_value());
        // The wheel must be drawn from the same positions as the table, so one body's longitude is
        // compared with the direct computation as well.
        QCOMPARE((*wheel->Scene().Transits)[4].Longitude, sky[4].Longitude);
        QCOMPARE(wheel->Scene().ShadedSigns.size(), std::size_t{2});
        QCOMPARE(wheel->Scene().PeakSigns.size(), std::size_t{4});
    }

    void theLordsFollowTheMainWindowsYearTypeAndSignNames() {
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        // The moment lies well inside the first major, so row 0 stays the same period while the
        // settings change; only the spelling of its sign and its end may differ.
        TypeMoment("1", 0, "2010", "10:00");
        // The first major, Aquarius, in the tests' Valens years: 30 of 360 days.
        QVERIFY2(Rows("ListViewTimeLords")[0].startsWith(
                     "Fortune | L1 | Aquarius | 1/1/2000 | 7/27/2029"),
                 qPrintable(Rows("ListViewTimeLords")[0]));
        // The moment is not typed again after a setting changes: the table has to refresh by
        // itself.
        FormZodiac->ShortSignNames1Click();
        QVERIFY(Rows("ListViewTimeLords")[0].startsWith("Fortune | L1 | Aq | "));
        FormZodiac->LongSignNames1Click();
        // 30 years of 365.25 days end 30 years on.
        FormZodiac->Modern1Click();
        // 30 * 365.25 is 10957.5 days, and 2000 to 2030 has 10958, so the period ends half a day
        // short of the birth's clock time, still on January 1.
        QVERIFY2(Rows("ListViewTimeLords")[0].startsWith(
                     "Fortune | L1 | Aquarius | 1/1/2000 | 1/1/2030"),
                 qPrintable(Rows("ListViewTimeLords")[0]));
        FormZodiac->Valens1Click();
        QVERIFY(Rows("ListViewTimeLords")[0].contains("| 7/27/2029"));
    }

    void aBadMomentIsToldAndTheLastGoodStateStays_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Day, month and year form a good moment that is typed first; the last columns name the
        // one field then spoiled, its new text and a part of the message expected.
        QTest::newRow("30 February") << "28" << 1 << "2030"
                                     << "SpinEditLordsDay"
                                     << "30"
                                     << "February 30, 2030 is not a date of the calendar";
        // The calendar goes from October 4 to October 15, 1582, so the 15th is a valid start and
        // the 10th does not exist.
        QTest::newRow("a day the reform left out")
            << "15" << 9 << "1582"
            << "SpinEditLordsDay"
            << "10"
            << "October 10, 1582 is not a date of the calendar";
        QTest::newRow("beyond the ephemeris") << "1" << 0 << "2030"
                                              << "SpinEditLordsYear"
                                              << "9000"
                                              << "outside the range of the ephemeris";
        // An empty message matches any text, so this row only asks that something is said.
        QTest::newRow("a time that is none") << "1" << 0 << "2030"
                                             << "EditLordsTime"
                                             << "25:99"
                                             << "";
    }
    void aBadMomentIsToldAndTheLastGoodStateStays() {
        QFETCH(QString, day);
        QFETCH(int, monthIndex);
        QFETCH(QString, year);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        TypeMoment(day, monthIndex, year, "10:00");
        // In the 1582 row this list is empty, because the birth is in 2000; there it is the
        // transits that show whether the last good state was kept.
        const QStringList lords = Rows("ListViewTimeLords");
        const QStringList transits = Rows("ListViewTransits");
        // Before 1582 the moment lies before the birth: only the transits show.
        QVERIFY2(Message().isEmpty() || Message().contains("before the birth"),
                 qPrintable(Message()));
        // The field's whole new text at once, as a paste gives it.
        QLineEdit* edit = field.startsWith("SpinEdit")
                              ? LordsPart<TSpinEdit>(qPrintable(field))->Edit()
                              : LordsPart<QLineEdit>(qPrintable(field));
        // Typed key by key, "30" would pass through "3", a valid day that would become the new
        // last good state. Setting the text in one step goes from the good moment straight to the
        // bad one.
        edit->setText(typed);
        QVERIFY2(!Message().isEmpty() && Message().contains(message), qPrintable(Message()));
        QCOMPARE(Rows("ListViewTimeLords"), lords);
        QCOMPARE(Rows("ListViewTransits"), transits);
    }

    void aMomentBeforeTheBirthShowsTheTransitsOnly() {
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        // One second before the birth, the closest moment that has no time lords yet.
        TypeMoment("1", 0, "2000", "12:05:19");
        QVERIFY2(Message().contains("before the birth"), qPrintable(Message()));
        QCOMPARE(Rows("ListViewTimeLords"), QStringList());
        QVERIFY(LordsPart<QLabel>("LabelLordsProfection")->text().isEmpty());
        // The transits depend on the moment alone, so the table stays full.
        QCOMPARE(Rows("ListViewTransits").size(), KBodyCount);
        // The birth second itself already counts as part of the life: the message goes and both
        // lots show their four levels.
        TypeMoment("1", 0, "2000", "12:05:20");
        QVERIFY(Message().isEmpty());
        QCOMPARE(Rows("ListViewTimeLords").size(), 8);
        // At the birth itself every lord begins then.
        QVERIFY(Rows("ListViewTimeLords")[3].startsWith("Fortune | L4 | Aquarius | 1/1/2000, "));
    }

    void theListingsMomentsSetItOnlyWhileTheListingIsFromTheChart() {
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        QVERIFY(TriggerAction(FormZodiac, "GoToNow1"));
        // The tests' now, 2024 June 15 at 12:34:56 of this computer's clock, in the
        // chart's zone (UT).
        const QDateTime now = QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)).toUTC();
        // Date and time are both taken from the converted value, because the change to UT can move
        // the date as well as the hour on a computer far from Greenwich.
        QCOMPARE(LordsPart<TSpinEdit>("SpinEditLordsYear")->Value(), now.date().year());
        QCOMPARE(LordsPart<QComboBox>("ComboBoxLordsMonth")->currentIndex(),
                 now.date().month() - 1);
        QCOMPARE(LordsPart<TSpinEdit>("SpinEditLordsDay")->Value(), now.date().day());
        QCOMPARE(LordsPart<QLineEdit>("EditLordsTime")->text(), now.time().toString("hh:mm:ss"));
        // A click on a timeline bar: the moment is its period's start.
        QVERIFY(TriggerAction(FormZodiac, "Timeline1"));
        // Calls the handler directly with index 1, the listing's second entry, instead of working
        // out where its bar lies on the screen.
        TimelineWindow()->TimelineViewLineClicked(1);
        QCOMPARE(LordsPart<TSpinEdit>("SpinEditLordsYear")->Value(), MainEntries()[1].Date.Year);
        QVERIFY(Rows("ListViewTimeLords")[1].contains(
            " | " +
            QString::fromStdString(
                FormatDateStyle(MainEntries()[1].Date, FormZodiac->ListingSettings().Style.Dates)) +
            " | "));
        TimelineWindow()->hide();
        // A listing started by hand leaves the moment alone.
        FormZodiac->BtnClearListClick();
        QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
        // The same call set the moment in the tests above; now the listing was started from the
        // main window's button, so the call must have no effect.
        FormZodiac->ListingMomentChosen(MainEntries()[3].JulianDay);
        QCOMPARE(LordsPart<TSpinEdit>("SpinEditLordsYear")->Value(), MainEntries()[1].Date.Year);
    }

    void aChartWindowClosedForGoodLeavesNoChartUntilAnotherIsUsed() {
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        {
            // The second chart window lives only in this block. Its destruction at the closing
            // brace is the closing for good that the test is about.
            TFormChart second(*FormZodiac);
            second.ShowForm();
            Retype(FindChildByName<QLineEdit>(&second, "EditChartName"), "Second");
            Retype(FindChildByName<QLineEdit>(&second, "EditChartLatitude"), "51 30 N");
            Retype(FindChildByName<QLineEdit>(&second, "EditChartLongitude"), "0 07 W");
            QTest::mouseClick(FindChildByName<QPushButton>(&second, "BtnChartUse"), Qt::LeftButton);
            QCOMPARE(TimeLordsWindow()->windowTitle(), QString("Time Lords - Second"));
        }
        // The title and the table must let go of the destroyed window's chart. The first chart
        // window does not step in by itself; its chart returns only when it is used again.
        QCOMPARE(TimeLordsWindow()->windowTitle(), QString("Time Lords - No chart"));
        QCOMPARE(Rows("ListViewTimeLords"), QStringList());
        UseTheDefaultChart(0);
        QCOMPARE(TimeLordsWindow()->windowTitle(), QString("Time Lords - Native"));
        QCOMPARE(Rows("ListViewTimeLords").size(), 8);
    }

    void tabRunsThroughTheMomentTheTablesAndTheWheel() {
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        // Tab moves the focus only in an active window, and activation arrives asynchronously.
        QVERIFY(QTest::qWaitForWindowActive(TimeLordsWindow()));
        const QStringList order = {
            "SpinEditLordsDay", "ComboBoxLordsMonth", "SpinEditLordsYear",    "EditLordsTime",
            "BtnLordsNow",      "ListViewTimeLords",  "LabelLordsProfection", "ListViewTransits",
            "WheelLords",       "CheckBoxWheelLots",  "CheckBoxWheelAspects", "BtnLordsSave",
            "BtnLordsPrint",    "BtnLordsClose"};
        LordsPart<TSpinEdit>("SpinEditLordsDay")->Edit()->setFocus(Qt::TabFocusReason);
        // The walk has to end on the first field again, which shows that the focus goes round and
        // that no further stop lies in between.
        QCOMPARE(TabThrough(order), order + QStringList{order.front()});
    }

    void theWheelIsSavedWholeAsPngOrSvg() {
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        QTemporaryDir folder;
        const QString png = folder.filePath("wheel.png");
        TimeLordsWindow()->SaveWheelPng(png, 640);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(640, 640));
        // The palette's ground in the corner, the elements' colours on the ring.
        QVERIFY(image.pixelColor(3, 3).lightness() > 200);
        int coloured = 0;
        // Every fourth pixel each way gives 160 * 160 = 25600 samples. More than 500 with a clear
        // colour is about two in a hundred, enough to tell a drawn ring from a blank or grey
        // picture.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                coloured += image.pixelColor(x, y).hsvSaturation() > 40 ? 1 : 0;
            }
        }
        QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));
        const QString svg = folder.filePath("wheel.svg");
        TimeLordsWindow()->SaveWheelSvg(svg);
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        // Kept as bytes, since the sign may be written as UTF-8 or as a character reference;
        // hexadecimal 2648 and decimal 9800 are the same character.
        const QByteArray text = drawing.readAll();
        QVERIFY(text.contains("<svg"));
        // The glyphs stay text.
        QVERIFY(text.contains("\xe2\x99\x88") || text.contains("&#x2648;") ||
                text.contains("&#9800;"));
        // The subfolder is never created, so the file cannot be written: the failure must reach
        // the caller as an exception and leave no file behind.
        QVERIFY_THROWS_EXCEPTION(
            EFileError, TimeLordsWindow()->SaveWheelPng(folder.filePath("missing/wheel.png"), 300));
        QVERIFY(!QFile::exists(folder.filePath("missing/wheel.png")));
    }

    void thePrintoutHoldsTheWheelAndTheTables() {
        UseTheDefaultChart(0);
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        const QByteArray pdf = TimeLordsWindow()->PrintoutPdf();
        QVERIFY(pdf.startsWith("%PDF-"));
        // A low floor on the size, to catch a printout with hardly anything on its page.
        QVERIFY(pdf.size() > 4000);
        // The tables below the wheel are written in the heading's font, not the wheel's.
        QTemporaryDir folder;
        QFile file(folder.filePath("lords.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        // PdfWords reads the file by its name, so the bytes have to be flushed to the disk first.
        file.close();
        QMap<QString, double> heights;
        for (const TPdfWord& word : PdfWords(file.fileName())) {
            // A word that occurs more than once keeps the height of its last occurrence.
            heights.insert(word.Text, word.YMax - word.YMin);
        }
        // Checked before the comparison, because operator[] inserts 0 for a missing key and two
        // missing words would then count as equally high.
        QVERIFY(heights.contains("Moment:") && heights.contains("Planet"));
        QCOMPARE(heights["Planet"], heights["Moment:"]);
    }
};

ORVANEL_TEST_MAIN(TestTimeLords)
#include "test_time_lords.moc"
