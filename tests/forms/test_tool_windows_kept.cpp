// The Tools windows remembered between runs: what a window showed when it closed,
// a new window of its kind shows again (its place, size and choices), a stored value
// that no longer fits gives the default, and the main window and the sub-period
// window leave the store alone.

#include "CollectionTesting.h"
#include "TimelineTesting.h"

#include "controls/RadioGroup.h"
#include "desktop/ToolSettings.h"
#include "forms/Level3F.h"
#include "help/HelpViewer.h"

#include <QDir>
#include <QHeaderView>
#include <QScreen>

namespace {

// Several tests here change a Tools window, hide or close it, and compare a second window of the
// same class with what the first one showed; others put a value straight into ToolSettings() and
// see what a new window makes of it. KeptOnDisk() looks at the file apart from the running
// program's store. The slots share one process, one store and its file, and Qt Test runs them in
// the order declared, which the first and the last slot depend on.
QByteArray Contents(const QString& file) {
    QFile in(file);
    // A file that cannot be opened reads as empty, which cannot pass for the text the first test
    // compares with.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// What the next run reads: the store's file read anew.
QVariant KeptOnDisk(const QString& key) {
    return TToolSettings(ToolSettingsFile()).Value(key);
}

// The main form itself serves as the context, so it must exist before a window is built from here.
TToolContext& MainContext() {
    return *FormZodiac;
}

// A new window of kind ("chart", "time lords", "help"), shown as its command shows it.
QWidget* NewShownWindow(const QString& kind) {
    if (kind == "help") {
        return ShowHelpTopic(nullptr, FormZodiac, nullptr, "Orvanel.hlp", 0);
    }
    if (kind == "chart") {
        auto* chart = Application->NewForm<TFormChart>(MainContext());
        chart->ShowForm();
        return chart;
    }
    // Any other kind lands here, so a misspelt data row would test the time lords window.
    auto* lords = Application->NewForm<TFormTimeLords>(MainContext());
    lords->ShowForm();
    return lords;
}

// The widths of the columns the user sizes; the place takes the rest of the window.
QList<int> ColumnWidths(const TFormCollection& window) {
    QList<int> widths;
    const QHeaderView& header = *window.ListViewCharts->horizontalHeader();
    for (int column = 0; column < header.count(); ++column) {
        if (column != TChartsModel::PlaceColumn) {
            widths.append(header.sectionSize(column));
        }
    }
    return widths;
}

// At 0.5 days per pixel, a view 1200 pixels wide shows 600 days.
double DaysShown(const TTimelineView& view) {
    return view.Scale().DaysPerPixel * view.width();
}

} // namespace

// There is no init() slot to reset the windows between tests; the tests that need a fresh start
// call ResetWindowsAndCollection() or ResetForTimeline() themselves.
class TestToolWindowsKept : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartWithTemporaryData()); }

    // First: no Tools window has been made yet in this run.
    void TheMainAndSubPeriodWindowsNeitherReadNorWriteTheStore() {
        const QString file = ToolSettingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        // The section header is never closed, so a store that reads this file finds it damaged and
        // renames it, as the end of the test shows.
        const QByteArray unread("[FormChart\nnot read before a Tools window asks\n");
        {
            // The inner scope closes the file, and so flushes the text, before the windows are
            // used.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(unread);
        }
        QVERIFY(ResetMainWindow());
        QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
        DoubleClickLine(KHeaderLineCount + 1);
        QVERIFY(FormLevel3->isVisible());
        // Between them the two windows go through printing, a font choice, closing and resizing,
        // moments at which a window might store something.
        FakeDesktop().AnswerPrintDialog(false);
        TriggerAction(FormZodiac, "Print1");
        TriggerAction(FormLevel3, "Print1");
        FakeDesktop().AnswerFontDialog(true, PixelFont("MS Sans Serif", 15));
        TriggerAction(FormZodiac, "Font1");
        TriggerAction(FormLevel3, "Exit1");
        FormZodiac->resize(FormZodiac->size() + QSize(40, 30));
        // Lets events still pending from the resize be handled before the file is looked at.
        QCoreApplication::processEvents();
        // A file read by the store would have been moved aside as not one of ours.
        QCOMPARE(Contents(file), unread);
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files), QStringList{"tools.conf"});
        // The counter-check: a chart window does read the store, and the same text turns up under
        // ".damaged". Without it, the checks above would also pass if the test watched the wrong
        // path.
        ShowChartWindow();
        QCOMPARE(Contents(file + ".damaged"), unread);
        ChartWindow()->hide();
        FakeDesktop().Reset();
    }

    void AChartWindowsZodiacLotPlaceAndSizeComeBackInANewWindow() {
        ResetWindowsAndCollection();
        ShowChartWindow();
        TFormChart& first = *ChartWindow();
        first.RGChartZodiac->Item(2)->click();
        first.RGChartLot->Item(4)->click();
        first.resize(first.size() + QSize(50, 40));
        first.move(37, 41);
        // Read back after the move, not computed, since the window system may have adjusted the
        // place.
        const QRect place = first.geometry();
        QTest::mouseClick(first.BtnChartClose, Qt::LeftButton);
        QVERIFY(!first.isVisible());
        // The store holds captions, not the indexes 2 and 4 that were clicked.
        QCOMPARE(KeptOnDisk("FormChart/Zodiac").toString(), QString("Sidereal Lahiri"));
        QCOMPARE(KeptOnDisk("FormChart/Lot").toString(), QString("Courage"));
        auto* second = static_cast<TFormChart*>(NewShownWindow("chart"));
        QCOMPARE(second->RGChartZodiac->ItemIndex(), 2);
        QCOMPARE(second->RGChartLot->ItemIndex(), 4);
        QCOMPARE(second->geometry(), place);
        // The chart shown is cast in the zodiac chosen.
        QCOMPARE(ItemCaption(*second->RGChartZodiac, second->RGChartZodiac->ItemIndex()),
                 QString("Sidereal Lahiri"));
        second->hide();
    }

    void AKeptChoiceTheWindowNoLongerOffersGivesTheDefault_data() {
        QTest::addColumn<QVariant>("zodiac");
        QTest::addColumn<QVariant>("lot");
        QTest::addColumn<int>("zodiacIndex");
        QTest::addColumn<int>("lotIndex");
        // The two values are judged apart: the unknown zodiac falls back to index 0 while the
        // known Lot still gives index 2.
        QTest::newRow("an unknown zodiac, a known Lot")
            << QVariant("Sidereal Nowhere") << QVariant("Eros") << 0 << 2;
        // Were a stored 2 taken as an index, the zodiac would come out as 2 and not 0.
        QTest::newRow("indexes instead of captions") << QVariant(2) << QVariant(3) << 0 << 0;
        QTest::newRow("a caption's access key mark")
            << QVariant("&Tropical") << QVariant("Spirit ") << 0 << 0;
        // The length is passed because the bytes include a zero, at which the array would
        // otherwise end.
        QTest::newRow("bytes") << QVariant(QByteArray("\xff\x00", 2)) << QVariant(QVariantList{1})
                               << 0 << 0;
    }

    void AKeptChoiceTheWindowNoLongerOffersGivesTheDefault() {
        QFETCH(QVariant, zodiac);
        QFETCH(QVariant, lot);
        ToolSettings().SetValue("FormChart/Zodiac", zodiac);
        ToolSettings().SetValue("FormChart/Lot", lot);
        // Made only after the values are set, and not shown: the choices are already in place when
        // NewForm() returns.
        auto* window = Application->NewForm<TFormChart>(MainContext());
        QTEST(window->RGChartZodiac->ItemIndex(), "zodiacIndex");
        QTEST(window->RGChartLot->ItemIndex(), "lotIndex");
    }

    void AWindowKeptBeyondTheScreensComesBackOntoOne_data() {
        QTest::addColumn<QRect>("kept");
        QTest::newRow("right of and below the screen") << QRect(5000, 4000, 640, 480);
        QTest::newRow("left of and above it") << QRect(-3000, -2500, 640, 480);
        QTest::newRow("larger than the screen, beyond it") << QRect(2500, 10, 4000, 3000);
    }

    void AWindowKeptBeyondTheScreensComesBackOntoOne() {
        QFETCH(QRect, kept);
        // This widget is not shown; it only turns the rectangle into the bytes of saveGeometry(),
        // the form in which the window expects its place.
        QWidget elsewhere;
        elsewhere.setGeometry(kept);
        ToolSettings().SetValue("FormTimeLords/Geometry", elsewhere.saveGeometry());
        QWidget* window = NewShownWindow("time lords");
        // Its title bar on the screen, to be taken and moved.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        // The frame's top must lie on the screen, over 20 pixels above its bottom, with at least
        // 100 pixels of width in view. On a screen starting at 0, a frame left at x -3000 and 640
        // wide would end at -2360 and share a width of 0.
        QVERIFY2(frame.top() >= screen.top() && frame.top() < screen.bottom() - 20 &&
                     screen.intersected(frame).width() >= 100,
                 qPrintable(QString("at %1, %2").arg(window->x()).arg(window->y())));
        window->hide();
    }

    void TheTimeLordsAndHelpWindowsComeBackWhereTheyWere_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("time lords") << "time lords";
        QTest::newRow("help viewer") << "help";
    }

    void TheTimeLordsAndHelpWindowsComeBackWhereTheyWere() {
        QFETCH(QString, kind);
        QWidget* first = NewShownWindow(kind);
        first->resize(first->size() + QSize(31, 27));
        first->move(23, 19);
        const QRect place = first->geometry();
        // Closing comes before the second window is made, because the place is kept at the close.
        first->close();
        QWidget* second = NewShownWindow(kind);
        QCOMPARE(second->geometry(), place);
        second->hide();
    }

    void TheCollectionsColumnWidthsComeBackInANewWindow() {
        ResetWindowsAndCollection();
        FormZodiac->Charts1Click();
        TFormCollection& first = *CollectionWindow();
        const QList<int> defaults = ColumnWidths(first);
        QHeaderView& header = *first.ListViewCharts->horizontalHeader();
        // ColumnWidths() leaves out PlaceColumn, so a column number is also an index into its list
        // only for columns before that one, as the name and date columns must be.
        header.resizeSection(TChartsModel::NameColumn, defaults[TChartsModel::NameColumn] + 70);
        header.resizeSection(TChartsModel::DateColumn, defaults[TChartsModel::DateColumn] - 20);
        const QList<int> chosen = ColumnWidths(first);
        QVERIFY(chosen != defaults);
        first.hide();
        auto* second = Application->NewForm<TFormCollection>(MainContext());
        QCOMPARE(ColumnWidths(*second), chosen);
        // Widths of a table with other columns are not this one's.
        ToolSettings().SetValue("FormCharts/ColumnWidths", QVariantList{300, 200});
        auto* third = Application->NewForm<TFormCollection>(MainContext());
        // The table has at least name, date and place columns, so two widths cannot be its own;
        // the list is dropped whole, not applied to the first two columns.
        QCOMPARE(ColumnWidths(*third), defaults);
    }

    void TheTimelinesZoomComesBackInANewWindow() {
        QVERIFY(ResetForTimeline());
        QVERIFY(OpenTimelineOn(Input(4, TYearType::Valens, 60)));
        const double widest = DaysShown(View());
        View().ZoomBy(16.0, 100.0);
        const double zoomed = DaysShown(View());
        // A factor of 16 leaves about a sixteenth of the days, which is under the tenth asked for.
        QVERIFY(zoomed < widest / 10);
        TimelineWindow()->close();
        // What is kept is the span in days, not the days per pixel, so it does not depend on the
        // window's width. QCOMPARE allows doubles a tiny relative difference.
        QCOMPARE(KeptOnDisk("FormTimeline/DaysShown").toDouble(), zoomed);
        auto* second = Application->NewForm<TFormTimeline>(MainContext());
        second->ShowForm();
        // DaysShown() multiplies by the view's width, so the window has to be on screen before it
        // is measured.
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(DaysShown(*second->TimelineView), zoomed);
        // Only the first listing of the run: the next shows at the widest zoom.
        EnterListingInput(Input(9, TYearType::Valens, 60));
        FormZodiac->BtnClearListClick();
        QCoreApplication::processEvents();
        QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
        // The open window takes up the new listing with some delay, hence the retrying check. If
        // the first listing showed 1600 days at its widest, zoomed is about 100: a zoom wrongly
        // kept would stay there, while over 1000 is wanted.
        QTRY_VERIFY(DaysShown(*second->TimelineView) > zoomed * 10);
        second->hide();
    }

    // Last: the program ends.
    void AWindowShownWhenTheProgramEndsIsKept() {
        ResetWindowsAndCollection();
        ShowChartWindow();
        ChartWindow()->RGChartZodiac->Item(1)->click();
        // Prepared beforehand, because a question asked during the close has to find its answer
        // waiting.
        FakeDesktop().AnswerQuestions({QMessageBox::No});
        // Only the main window is closed here; the chart window is still open, so its choice must
        // reach the file as the program ends.
        QVERIFY(MessageLoopEndsBy([] { FormZodiac->close(); }));
        QCOMPARE(KeptOnDisk("FormChart/Zodiac").toString(), QString("Sidereal Fagan/Bradley"));
    }
};

// The .moc file is included below because a Q_OBJECT class declared in a .cpp file needs its
// generated code in the same unit.
ORVANEL_TEST_MAIN(TestToolWindowsKept)
#include "test_tool_windows_kept.moc"
