// The timeline window driven as the user drives it: opened from the Tools menu once
// a listing is shown, following a relisting and a clear, zoomed and panned by keys,
// a click selecting a period and telling of it in the status line, a double-click
// listing the same level 3 and 4 periods as the main list's double-click, a bar per
// line for screen readers. Its drawing and its pictures saved as PNG and SVG are in
// test_timeline_pictures.cpp.

#include "TimelineTesting.h"

#include <QAccessible>
#include <QImage>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWheelEvent>

class TestTimeline : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetForTimeline()); }

    void opensFromTheMenuOnlyOnceAListingIsShownAndFollowsRelistingAndClearing() {
        QVERIFY(!FormZodiac->Timeline1->isEnabled());
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 6)));
        TFormTimeline* const opened = TimelineWindow();
        QCOMPARE(View().Bands().Majors.size(), std::size_t{6});
        QCOMPARE(View().Bands().Subs.size(), static_cast<std::size_t>(DataLines().size()));
        QCOMPARE(View().ListingEnd(), FormZodiac->ListBoxOrvanel->Lines().ListingEnd());
        // The widest zoom shows the whole listing.
        QCOMPARE(View().Scale().XOf(View().ListingStart()), 0.0);
        QVERIFY(qAbs(View().Scale().XOf(View().ListingEnd()) - View().width()) < 1e-6);

        // Changing the year type relists: the timeline takes the new periods.
        const double valensEnd = View().ListingEnd();
        FormZodiac->RadioGroupOrvanelType->Item(0)->click();
        QVERIFY(View().ListingEnd() != valensEnd);
        QCOMPARE(View().ListingEnd(), FormZodiac->ListBoxOrvanel->Lines().ListingEnd());
        QCOMPARE(View().EntryCount(), static_cast<std::size_t>(DataLines().size()));

        QTest::mouseClick(FormZodiac->BtnClearList, Qt::LeftButton);
        QVERIFY(View().IsEmpty());
        QVERIFY(!FormZodiac->Timeline1->isEnabled());
        QVERIFY(!TimelineWindow()->SaveTimelineAs1->isEnabled());
        // Opened again, it is the same window.
        QVERIFY(OpenTimelineUnsizedOn(Input(0, TYearType::Egyptian, 2)));
        QCOMPARE(TimelineWindow(), opened);
    }

    void aRelistingOfTheSamePeriodsKeepsTheZoomAndSelectionAndAnotherStartsAfresh() {
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 6)));
        QTest::keyClick(&View(), Qt::Key_Right);
        QTest::keyClick(&View(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&View(), Qt::Key_Right);
        const TTimelineScale zoomed = View().Scale();
        const TTimelineSelection selected = View().Selection();
        const std::size_t entry = static_cast<std::size_t>(View().SelectedEntry());

        // European dates: the same periods, the line and its end written day first.
        FormZodiac->RGDateStyle->Item(0)->click();
        QCOMPARE(View().Scale(), zoomed);
        QCOMPARE(View().Selection().Bar, selected.Bar);
        QCOMPARE(View().Selection().Band, selected.Band);
        const QString line = DataLines()[static_cast<qsizetype>(entry)].trimmed();
        QVERIFY2(TimelineWindow()->LabelTimelineStatus->text().startsWith(line + "; ends "),
                 qPrintable(TimelineWindow()->LabelTimelineStatus->text()));

        // The clock moving on and the marks switched off and on keep them too.
        FormZodiac->RefreshNow();
        QVERIFY(TriggerAction(FormZodiac, "MarkPeaks1"));
        QVERIFY(TriggerAction(FormZodiac, "MarkPeaks1"));
        QCOMPARE(View().Scale(), zoomed);
        QCOMPARE(View().Selection().Bar, selected.Bar);
        QCOMPARE(View().Selection().Band, selected.Band);

        // Another year type: other periods, at the widest zoom with nothing selected.
        FormZodiac->RadioGroupOrvanelType->Item(1)->click();
        QCOMPARE(View().Selection().Bar, std::ptrdiff_t{-1});
        QCOMPARE(View().Scale(),
                 FitScale(View().ListingStart(), View().ListingEnd(), View().width()));
        QVERIFY(TimelineWindow()->LabelTimelineStatus->text().isEmpty());

        // The user's clear forgets the zoom: listing the same again starts afresh.
        QTest::keyClick(&View(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::mouseClick(FormZodiac->BtnClearList, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
        QCOMPARE(View().Scale(),
                 FitScale(View().ListingStart(), View().ListingEnd(), View().width()));
    }

    void keysZoomAroundTheSelectionPanAndMoveBetweenPeriodsAndBands() {
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 20)));
        TTimelineView& view = View();
        const double widest = view.Scale().DaysPerPixel;
        QTest::keyClick(&view, Qt::Key_Right);
        QVERIFY(view.Selection().Bar >= 0);
        QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(qAbs(view.Scale().DaysPerPixel - widest / (1.25 * 1.25)) < 1e-9 * widest);
        const double before = view.Scale().FirstDay;
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
        const double tenth = 0.1 * view.width() * view.Scale().DaysPerPixel;
        QVERIFY(qAbs(view.Scale().FirstDay - (before + tenth)) < 1e-6);
        QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(view.Scale().DaysPerPixel, widest);

        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.Selection().Bar, std::ptrdiff_t{0});
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(view.Selection().Bar, std::ptrdiff_t{1});
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(view.Selection().Bar, std::ptrdiff_t{19});
        // Down: the major's first sub period, on the same line; Right: the next sub.
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.Selection().Band, TBand::Subs);
        QCOMPARE(view.SelectedEntry(), static_cast<std::ptrdiff_t>(view.Bands().Majors[19].Entry));
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(view.SelectedEntry(),
                 static_cast<std::ptrdiff_t>(view.Bands().Majors[19].Entry + 1));
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(view.Selection().Band, TBand::Majors);
        QCOMPARE(view.Selection().Bar, std::ptrdiff_t{19});

        // A page is nine tenths of the width, each way.
        for (int step = 0; step < 10; ++step) {
            QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
        }
        view.CentreOn((view.ListingStart() + view.ListingEnd()) / 2);
        const double middle = view.Scale().FirstDay;
        const double page = 0.9 * view.width() * view.Scale().DaysPerPixel;
        QTest::keyClick(&view, Qt::Key_PageDown);
        QVERIFY(qAbs(view.Scale().FirstDay - (middle + page)) < 1e-6);
        QTest::keyClick(&view, Qt::Key_PageUp);
        QTest::keyClick(&view, Qt::Key_PageUp);
        QVERIFY(qAbs(view.Scale().FirstDay - (middle - page)) < 1e-6);
    }

    void theWheelZoomsAroundThePointerADragPansAndNGoesToNow() {
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 20)));
        TTimelineView& view = View();
        QVERIFY(view.focusPolicy() & Qt::TabFocus);
        QTRY_VERIFY(view.hasFocus());
        const QPointF pointer(view.width() * 0.3, view.BandRect(TBand::Subs).center().y());
        const double dayAtPointer = view.Scale().JulianDayAt(pointer.x());
        const double widest = view.Scale().DaysPerPixel;
        QWheelEvent wheel(pointer, view.mapToGlobal(pointer), QPoint(), QPoint(0, 240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
        QVERIFY(qAbs(view.Scale().DaysPerPixel - widest / (1.25 * 1.25)) < 1e-9 * widest);
        QVERIFY(qAbs(view.Scale().JulianDayAt(pointer.x()) - dayAtPointer) < 1e-6);

        // Dragging 100 pixels to the left brings later days in; it selects nothing.
        const double firstDay = view.Scale().FirstDay;
        const QPoint from = pointer.toPoint();
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&view, from - QPoint(50, 0));
        QTest::mouseMove(&view, from - QPoint(100, 0));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, from - QPoint(100, 0));
        QVERIFY(qAbs(view.Scale().FirstDay - (firstDay + 100 * view.Scale().DaysPerPixel)) < 1e-6);
        QCOMPARE(view.Selection().Bar, std::ptrdiff_t{-1});

        // N: the period of now, at the fixed clock's moment, in the middle (zoomed in
        // far enough that the listing's start does not hold the window back).
        for (int step = 0; step < 10; ++step) {
            QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
        }
        QTest::keyClick(&view, Qt::Key_End);
        QTest::keyClick(&view, Qt::Key_N);
        const double now = JulianDayOfDateTime(FixedNow());
        QCOMPARE(view.NowDay(), now);
        QCOMPARE(view.Selection().Bar, BarAt(view.Bands().Majors, now));
        QVERIFY(qAbs(view.Scale().XOf(now) - view.width() / 2.0) < 1.0);
    }

    void aClickSelectsAPeriodAndTheStatusLineShowsItsLineAndEnd() {
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 2)));
        const std::ptrdiff_t bar = 5;
        QTest::mouseClick(&View(), Qt::LeftButton, {}, CentreOf(TBand::Subs, bar));
        QCOMPARE(View().Selection().Band, TBand::Subs);
        QCOMPARE(View().Selection().Bar, bar);
        const std::size_t entry = View().Bands().Subs[5].Entry;
        const QString line = DataLines()[static_cast<qsizetype>(entry)].trimmed();
        // The period ends where the next line begins: its date is that line's date.
        const QString nextLine = DataLines()[static_cast<qsizetype>(entry + 1)];
        const QString nextDate = nextLine.section(' ', -1);
        QVERIFY2(
            TimelineWindow()->LabelTimelineStatus->text().startsWith(line + "; ends " + nextDate),
            qPrintable(TimelineWindow()->LabelTimelineStatus->text()));

        // The fixed clock's 2024 lies in the first major, Cancer, but not in its first
        // sub period, which the major line also begins: the major ends where the
        // second major line begins, the sub period where the second line does.
        const QStringList lines = DataLines();
        const QString secondMajor = Containing(lines, " major ").at(1);
        QTest::mouseClick(&View(), Qt::LeftButton, {}, CentreOf(TBand::Majors, 0));
        QCOMPARE(TimelineWindow()->LabelTimelineStatus->text(),
                 lines[0] + "; ends " + secondMajor.section(' ', -1) + " (peak; now)");
        QTest::keyClick(&View(), Qt::Key_Down);
        QCOMPARE(TimelineWindow()->LabelTimelineStatus->text(),
                 lines[0] + "; ends " + lines[1].section(' ', -1) + " (peak)");
        QTest::keyClick(&View(), Qt::Key_N);
        QVERIFY(TimelineWindow()->LabelTimelineStatus->text().endsWith("now)"));
    }

    void aDoubleClickListsTheSameLevel3And4PeriodsAsTheMainListsDoubleClick() {
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 3)));
        const std::ptrdiff_t bar = 17;
        const std::size_t entry = View().Bands().Subs[static_cast<std::size_t>(bar)].Entry;
        QTest::mouseDClick(&View(), Qt::LeftButton, {}, CentreOf(TBand::Subs, bar));
        const QStringList fromTimeline = SubLines();
        QVERIFY(FormLevel3->isVisible());
        QVERIFY(fromTimeline.size() > KHeaderLineCount);
        DoubleClickLine(static_cast<int>(entry) + KHeaderLineCount);
        QCOMPARE(fromTimeline, SubLines());
        // Enter on the selection does the same.
        FormLevel3->ListBoxLevel3->Lines().Clear();
        QTest::keyClick(&View(), Qt::Key_Return);
        QCOMPARE(SubLines(), fromTimeline);
    }

    void everyLineIsAnAccessibleChildNamedByItsTextAndDescribedByItsMarks() {
        QVERIFY(OpenTimelineUnsizedOn(Input(3, TYearType::Valens, 4)));
        QAccessibleInterface* timeline = QAccessible::queryAccessibleInterface(&View());
        QVERIFY(timeline);
        const QStringList lines = DataLines();
        QCOMPARE(timeline->childCount(), lines.size());
        for (int n = 0; n < timeline->childCount(); ++n) {
            QAccessibleInterface* child = timeline->child(n);
            QCOMPARE(child->text(QAccessible::Name), lines[n].trimmed());
            QCOMPARE(child->text(QAccessible::Description),
                     QString::fromStdString(MarksText(View().MarksOfEntry(std::size_t(n)))));
            QCOMPARE(timeline->indexOfChild(child), n);
        }
        // The start sign is a peak of itself: the first line says so.
        QVERIFY(timeline->child(0)->text(QAccessible::Description).startsWith("peak"));
    }
};

ORVANEL_TEST_MAIN(TestTimeline)
#include "test_timeline.moc"
