// The timeline's levels 3 and 4 from the keyboard and for screen readers: Up and Down
// go through every band the zoom shows, Left and Right through a deep band's bars
// beyond those in view, the accessible tree holds the level 3 and 4 bars in view
// named as their tips tell of them, and the view names its keys.

#include "TimelineTesting.h"

#include <QAccessible>

namespace {

void ZoomUntilDeepest(int32_t deepest) {
    while (View().DeepestLevel() < deepest) {
        QTest::keyClick(&View(), Qt::Key_Plus, Qt::ControlModifier);
    }
}

QString Status() {
    return TimelineWindow()->LabelTimelineStatus->text();
}

// The level 3 or 4 bar selected.
const TDeepBar& SelectedDeepBar() {
    const TTimelineHit hit = View().SelectedHit();
    return View().DeepBands().Of(hit.Level)[static_cast<std::size_t>(hit.Bar)];
}

} // namespace

class TestTimelineLevelsByKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetForTimeline()); }

    void upAndDownGoThroughEveryBandShown() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 2)));
        View().Select(TBand::Subs, 3);
        ZoomUntilDeepest(4);
        const TTimelineBar sub = View().Bands().Subs[3];
        // Down from the sub period: its first level 3 period, then that one's first
        // level 4 period; further down stays.
        const struct {
            Qt::Key Key;
            int32_t Level;
            const char* Said;
        } steps[] = {{Qt::Key_Down, 3, " L3 begins "}, {Qt::Key_Down, 4, " L4 begins "},
                     {Qt::Key_Down, 4, " L4 begins "}, {Qt::Key_Up, 3, " L3 begins "},
                     {Qt::Key_Up, 2, " sub begins "},  {Qt::Key_Up, 1, " major and sub begin "}};
        for (const auto& step : steps) {
            QTest::keyClick(&View(), step.Key);
            QCOMPARE(View().SelectedHit().Level, step.Level);
            QVERIFY2(Status().contains(step.Said), qPrintable(Status()));
            QVERIFY2(Status().contains("; ends "), qPrintable(Status()));
            if (step.Level >= 3) {
                QCOMPARE(SelectedDeepBar().Parent, sub.Entry);
                QCOMPARE(SelectedDeepBar().Start, sub.Start);
                // Enter lists the sub period the bar divides.
                QCOMPARE(View().SelectedEntry(), static_cast<std::ptrdiff_t>(sub.Entry));
            }
        }
        // Zoomed out past level 3, a level 3 selection is its sub period again.
        QTest::keyClick(&View(), Qt::Key_Down);
        QTest::keyClick(&View(), Qt::Key_Down);
        QCOMPARE(View().SelectedHit().Level, 3);
        const std::size_t divided = SelectedDeepBar().Parent;
        while (View().DeepestLevel() >= 3) {
            QTest::keyClick(&View(), Qt::Key_Minus, Qt::ControlModifier);
        }
        QCOMPARE(View().SelectedHit().Level, 2);
        QCOMPARE(View().SelectedEntry(), static_cast<std::ptrdiff_t>(divided));
    }

    void leftAndRightGoOnPastTheBarsInView() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 2)));
        View().Select(TBand::Subs, 3);
        ZoomUntilDeepest(3);
        QTest::keyClick(&View(), Qt::Key_Down);
        QCOMPARE(View().SelectedHit().Level, 3);
        const std::size_t firstParent = SelectedDeepBar().Parent;
        double end = SelectedDeepBar().End;
        std::size_t parents = 1;
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(&View(), Qt::Key_Right);
            QCOMPARE(View().SelectedHit().Level, 3);
            // Each one begins where the one before ends.
            QCOMPARE(SelectedDeepBar().Start, end);
            parents += SelectedDeepBar().Parent != firstParent ? 1 : 0;
            end = SelectedDeepBar().End;
            const QRectF shown = View().DeepBarRect(3, std::size_t(View().SelectedHit().Bar));
            QVERIFY(shown.right() >= 0 && shown.left() <= View().width());
        }
        QVERIFY2(parents > 1, "Right never left the first sub period");
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(&View(), Qt::Key_Left);
        }
        QCOMPARE(SelectedDeepBar().Parent, firstParent);
        QCOMPARE(SelectedDeepBar().Line, std::size_t(0));
        // Home and End: the first and the last level 3 period of the listing.
        QTest::keyClick(&View(), Qt::Key_End);
        QCOMPARE(View().SelectedHit().Level, 3);
        QCOMPARE(SelectedDeepBar().Parent, View().Bands().Subs.back().Entry);
        QCOMPARE(SelectedDeepBar().End, View().Bands().Subs.back().End);
        QTest::keyClick(&View(), Qt::Key_Home);
        QCOMPARE(View().SelectedHit().Level, 3);
        QCOMPARE(SelectedDeepBar().Start, View().ListingStart());
    }

    void theTreeFollowsTheZoomWithBarsNamedAsTheirTips() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 2)));
        QAccessibleInterface* timeline = QAccessible::queryAccessibleInterface(&View());
        QVERIFY(timeline);
        QCOMPARE(timeline->childCount(), int(View().EntryCount()));
        View().Select(TBand::Subs, 3);
        ZoomUntilDeepest(4);
        const TDeepBands& deep = View().DeepBands();
        QVERIFY(!deep.Level3.empty() && !deep.Level4.empty());
        QCOMPARE(timeline->childCount(),
                 int(View().EntryCount() + deep.Level3.size() + deep.Level4.size()));
        QSet<QString> names;
        for (int n = int(View().EntryCount()); n < timeline->childCount(); ++n) {
            QAccessibleInterface* child = timeline->child(n);
            QVERIFY(child && child->isValid());
            const int32_t level = n - int(View().EntryCount()) < int(deep.Level3.size()) ? 3 : 4;
            const std::size_t bar =
                std::size_t(n) - View().EntryCount() - (level == 4 ? deep.Level3.size() : 0);
            const QString name = child->text(QAccessible::Name);
            // Sign, level, start and end, as the tip, without the marks.
            QCOMPARE(name, View().BarName({level, std::ptrdiff_t(bar)}));
            QVERIFY2(name.contains(QString(" L%1 begins ").arg(level)), qPrintable(name));
            QVERIFY2(name.contains("; ends ") && name.contains(":"), qPrintable(name));
            QCOMPARE(name + (child->text(QAccessible::Description).isEmpty()
                                 ? QString()
                                 : " (" + child->text(QAccessible::Description) + ")"),
                     View().Description({level, std::ptrdiff_t(bar)}));
            QCOMPARE(timeline->indexOfChild(child), n);
            names.insert(name);
        }
        // No two bars are called the same.
        QCOMPARE(names.size(), timeline->childCount() - int(View().EntryCount()));
        // The selection moved down is the focused child.
        QTest::keyClick(&View(), Qt::Key_Down);
        QTest::keyClick(&View(), Qt::Key_Down);
        QAccessibleInterface* focused = timeline->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), View().BarName(View().SelectedHit()));
        QVERIFY(focused->state().selected);
        QVERIFY(focused->text(QAccessible::Name).contains(" L4 begins "));
    }

    void theViewsDescriptionNamesItsKeys() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 2)));
        const QString description =
            QAccessible::queryAccessibleInterface(&View())->text(QAccessible::Description);
        for (const char* key : {"Left", "Up and Down", "levels 3 and 4", "Ctrl+Plus", "Page Up",
                                "Home", "N: now", "Enter"}) {
            QVERIFY2(description.contains(key), key);
        }
    }
};

ORVANEL_TEST_MAIN(TestTimelineLevelsByKeys)
#include "test_timeline_levels_by_keys.moc"
