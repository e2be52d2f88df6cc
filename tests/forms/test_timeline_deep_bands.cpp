// The timeline below level 2 and its ways back to the listings: the level 3 and 4
// bands appear as the zoom allows and hold the very lines, dates and marks the
// sub-period window lists for the same line; a click on any bar selects its line in
// the main list and scrolls there; Return and a double-click, on a level 3 or 4 bar
// too, open the sub periods; hovering a bar and moving the selection by keys show its
// line, end and marks in the tip.

#include "TimelineTesting.h"

#include "timeline/TimelineTip.h"

#include <QRadioButton>

namespace {

// The deep bars of a sub period, levels 3 and 4 together, in the order of its lines.
std::vector<TDeepBar> DeepBarsOf(std::size_t entry) {
    std::vector<TDeepBar> bars;
    for (const int32_t level : {3, 4}) {
        for (const TDeepBar& bar : View().DeepBands().Of(level)) {
            if (bar.Parent == entry) {
                bars.push_back(bar);
            }
        }
    }
    std::sort(bars.begin(), bars.end(),
              [](const TDeepBar& a, const TDeepBar& b) { return a.Line < b.Line; });
    return bars;
}

// Zooms in around the selection until deepest is the deepest band shown.
void ZoomUntilDeepest(int32_t deepest) {
    while (View().DeepestLevel() < deepest) {
        QTest::keyClick(&View(), Qt::Key_Plus, Qt::ControlModifier);
    }
}

std::ptrdiff_t SelectedRow() {
    const QModelIndexList rows = FormZodiac->ListBoxOrvanel->selectionModel()->selectedIndexes();
    return rows.size() == 1 ? rows.front().row() : -1;
}

// The pointer moved onto point of the view, no button pressed.
void HoverAt(const QPoint& point) {
    QMouseEvent move(QEvent::MouseMove, point, View().mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&View(), &move);
}

bool RowIsShown(int row) {
    const QAbstractItemView* list = FormZodiac->ListBoxOrvanel;
    return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
}

} // namespace

class TestTimelineDeepBands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetForTimeline()); }

    void theDeepBandsAreTheSubPeriodWindowsLinesOfTheSameLine_data() {
        QTest::addColumn<int>("yearType");
        QTest::addColumn<int>("startSign");
        QTest::addColumn<int>("subBar");
        QTest::newRow("Valens from Cancer, a major's own sub period") << 2 << 3 << 0;
        QTest::newRow("Valens from Cancer, after the bond's loosing") << 2 << 3 << 13;
        QTest::newRow("Modern from Capricorn") << 0 << 9 << 5;
        QTest::newRow("Egyptian from Aries") << 1 << 0 << 20;
    }
    void theDeepBandsAreTheSubPeriodWindowsLinesOfTheSameLine() {
        QFETCH(int, yearType);
        QFETCH(int, startSign);
        QFETCH(int, subBar);
        QVERIFY(OpenTimelineOn(Input(startSign, static_cast<TYearType>(yearType), 4)));
        QCOMPARE(View().DeepestLevel(), 2);
        QVERIFY(View().DeepBands().Level3.empty());
        View().Select(TBand::Subs, subBar);
        const TTimelineBar sub = View().Bands().Subs[static_cast<std::size_t>(subBar)];
        for (const int32_t deepest : {3, 4}) {
            ZoomUntilDeepest(deepest);
            QCOMPARE(View().DeepestLevel(), deepest);
            // The window lists the line's level 3 and 4 periods.
            FormLevel3->ListBoxLevel3->Lines().Clear();
            QTest::keyClick(&View(), Qt::Key_Return);
            QVERIFY(FormLevel3->isVisible());
            const TListingModel& window = FormLevel3->ListBoxLevel3->Lines();
            const QStringList lines = SubLines().mid(KHeaderLineCount);
            const std::vector<TDeepBar> bars = DeepBarsOf(sub.Entry);
            std::size_t shown = 0;
            for (std::size_t n = 0; n < window.Entries().size(); ++n) {
                const TListingEntry& line = window.Entries()[n];
                if (line.JulianDay >= sub.End || line.Level > deepest) {
                    continue;
                }
                QVERIFY(shown < bars.size());
                const TDeepBar& bar = bars[shown++];
                QCOMPARE(bar.Line, n);
                QCOMPARE(View().DeepLineText(bar), lines[static_cast<qsizetype>(n)].trimmed());
                QCOMPARE(bar.Start, line.JulianDay);
                QCOMPARE(View().DeepEntry(bar).Date.Day, line.Date.Day);
                QCOMPARE(View().DeepMarks(bar),
                         window.Marks(static_cast<int>(n) + KHeaderLineCount));
            }
            QCOMPARE(shown, bars.size());
            QVERIFY(shown > (deepest == 3 ? 3U : 30U));
        }
        // Zoomed out again, the deep bands go.
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(&View(), Qt::Key_Minus, Qt::ControlModifier);
        }
        QCOMPARE(View().DeepestLevel(), 2);
        QVERIFY(View().DeepBands().Level3.empty());
    }

    void aClickOnAnyBarSelectsItsLineInTheMainListAndScrollsToIt() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 20)));
        QTRY_VERIFY(View().hasFocus());
        FormZodiac->ListBoxOrvanel->scrollToTop();
        // The last major: its line lies far below the first lines.
        const std::size_t last = View().Bands().Majors.size() - 1;
        const QPoint lastMajor =
            View().BarRect(TBand::Majors, last).center().toPoint() - QPoint(2, 0);
        QTest::mouseClick(&View(), Qt::LeftButton, {}, lastMajor);
        const int row = static_cast<int>(View().Bands().Majors[last].Entry) + KHeaderLineCount;
        QCOMPARE(SelectedRow(), row);
        QCOMPARE(FormZodiac->ListBoxOrvanel->currentIndex().row(), row);
        QVERIFY(RowIsShown(row));
        QVERIFY(View().hasFocus());

        // A level 3 bar: its sub period's line, and that sub period selected.
        QTest::keyClick(&View(), Qt::Key_Home);
        QTest::keyClick(&View(), Qt::Key_Down);
        QTest::keyClick(&View(), Qt::Key_Right);
        ZoomUntilDeepest(3);
        const std::size_t subEntry = static_cast<std::size_t>(View().SelectedEntry());
        View().Select(TBand::Majors, -1);
        // A level 3 bar of that sub period within the window.
        const std::vector<TDeepBar>& level3 = View().DeepBands().Level3;
        QPoint inLevel3(-1, -1);
        for (std::size_t n = 0; n < level3.size() && inLevel3.x() < 0; ++n) {
            const QPoint centre = View().DeepBarRect(3, n).center().toPoint();
            if (level3[n].Parent == subEntry && centre.x() > 40 && centre.x() < View().width()) {
                inLevel3 = centre;
            }
        }
        QVERIFY(inLevel3.x() >= 0);
        QTest::mouseClick(&View(), Qt::LeftButton, {}, inLevel3);
        QCOMPARE(View().Selection().Band, TBand::Subs);
        QCOMPARE(View().SelectedEntry(), static_cast<std::ptrdiff_t>(subEntry));
        QCOMPARE(SelectedRow(), static_cast<std::ptrdiff_t>(subEntry) + KHeaderLineCount);
        // A double-click there lists that sub period's level 3 and 4 periods.
        FormLevel3->ListBoxLevel3->Lines().Clear();
        QTest::mouseDClick(&View(), Qt::LeftButton, {}, inLevel3);
        QVERIFY(FormLevel3->isVisible());
        const QStringList fromTimeline = SubLines();
        DoubleClickLine(static_cast<int>(subEntry) + KHeaderLineCount);
        QCOMPARE(fromTimeline, SubLines());
        QVERIFY(fromTimeline.size() > KHeaderLineCount);
    }

    void hoverAndTheKeyboardTellABarsLineEndAndMarksInTheTip() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 2)));
        TTimelineTip* tip = View().findChild<TTimelineTip*>("TimelineTip");
        QVERIFY(tip != nullptr);
        QVERIFY(!tip->isVisible());
        const QPoint inFirst = View().BarRect(TBand::Majors, 0).center().toPoint();
        HoverAt(inFirst);
        QTRY_VERIFY(tip->isVisible());
        const QString firstLine = DataLines().front();
        QVERIFY2(tip->text().startsWith(firstLine + "; ends "), qPrintable(tip->text()));
        QVERIFY2(tip->text().endsWith("(peak; now)"), qPrintable(tip->text()));
        QCOMPARE(tip->text(), View().Description({1, 0}));
        // Clear of the pointer, so the pointer stays on the bars.
        QVERIFY(!tip->geometry().contains(View().mapToGlobal(inFirst)));

        // Onto a level 3 bar: its line as the sub-period window writes it.
        View().Select(TBand::Subs, 3);
        ZoomUntilDeepest(3);
        const TDeepBar& deep = View().DeepBands().Level3[1];
        const QPoint inDeep = View().DeepBarRect(3, 1).center().toPoint();
        HoverAt(inDeep);
        QTRY_VERIFY(tip->text().startsWith(View().DeepLineText(deep) + "; ends "));
        QVERIFY2(tip->text().contains(" L3 begins "), qPrintable(tip->text()));
        // Off the bars, onto the legend: the tip goes.
        HoverAt(QPoint(View().width() / 2, View().height() - 3));
        QTRY_VERIFY(!tip->isVisible());

        // The keyboard: the selected bar's tip says what the status line says.
        QTest::keyClick(&View(), Qt::Key_Right);
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), TimelineWindow()->LabelTimelineStatus->text());
        QTest::keyClick(&View(), Qt::Key_Up);
        QCOMPARE(tip->text(), TimelineWindow()->LabelTimelineStatus->text());
        QVERIFY(tip->text().contains(" major and sub begin "));
        // Another listing: the tip of a period of this one goes.
        QVERIFY(tip->isVisible());
        FormZodiac->RadioGroupOrvanelType->Item(0)->click();
        QVERIFY(!tip->isVisible());
        QTest::keyClick(&View(), Qt::Key_Right);
        QVERIFY(tip->isVisible());
        // The focus gone, the tip goes with it.
        FormZodiac->activateWindow();
        QApplication::setActiveWindow(FormZodiac);
        FormZodiac->BtnClearList->setFocus();
        QTRY_VERIFY(!tip->isVisible());
    }
};

ORVANEL_TEST_MAIN(TestTimelineDeepBands)
#include "test_timeline_deep_bands.moc"
