// Menu items: named items and separators, commands through the error box, and
// radio-style marks that only the handlers set.

#include "controls/MenuItems.h"
#include "desktop/Application.h"
#include "rtl/Errors.h"
#include "support/GuiTest.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStyleOptionMenuItem>

namespace {

// Exposes how the menu would draw an item's mark.
class TMenuProbe : public QMenu {
public:
    // QMenu::initStyleOption is protected, so a subclass is needed to read the option that the
    // menu would pass to the style when it draws the item.
    QStyleOptionMenuItem::CheckType CheckTypeOf(QAction* item) {
        QStyleOptionMenuItem option;
        initStyleOption(&option, item);
        return option.checkType;
    }
};

} // namespace

// Works on two menus. In FMenu the three radio items have the numbers 0, 1 and 2; in FView both
// items have 0. That gives pairs with different numbers, with the same number in one menu, and
// with the same number in two menus.
class TestMenuItems : public QObject {
    Q_OBJECT
private slots:
    // Builds both menus anew for each test or data row, so the marks start clear and handlers
    // connected by one test are gone in the next.
    void init() {
        FakeDesktop().Reset();
        FMenu = std::make_unique<TMenuProbe>();
        FMenu->setObjectName("Ed1");
        FModern = AddMenuItem(FMenu.get(), "Modern1", "&Modern 365 Days");
        FEgyptian = AddMenuItem(FMenu.get(), "Egyptian1", "Egyp&tian 360 Days");
        FValens = AddMenuItem(FMenu.get(), "Valens1", "&Valens 27 for Cap");
        // The caption "-" makes a separator instead of an item with text; it still gets a name.
        FSeparator = AddMenuItem(FMenu.get(), "N3", "-");
        FView = std::make_unique<QMenu>();
        FShort = AddMenuItem(FView.get(), "ShortSignNames2", "Shor&t Sign Names");
        FLong = AddMenuItem(FView.get(), "LongSignNames2", "Lon&g Sign Names");
        SetRadioItem(FModern, 0);
        SetRadioItem(FEgyptian, 1);
        SetRadioItem(FValens, 2);
        // FShort has the same number as FModern but sits in another menu, which the tests on
        // clearing marks rely on.
        SetRadioItem(FShort, 0);
        SetRadioItem(FLong, 0);
    }
    // Deletes the menus together with their items, which are their children. The item pointers
    // dangle from here until init sets them again.
    void cleanup() {
        FMenu.reset();
        FView.reset();
    }

    void ItemsKeepTheirNamesAndCaptions() {
        // Four, because the separator counts as an action of the menu.
        QCOMPARE(FMenu->actions().size(), 4);
        QCOMPARE(FModern->objectName(), QString("Modern1"));
        QCOMPARE(FModern->text(), QString("&Modern 365 Days"));
        QVERIFY(FSeparator->isSeparator());
        QCOMPARE(FSeparator->objectName(), QString("N3"));
        QVERIFY(FModern->statusTip().isEmpty());
    }

    void RadioItemsDrawABullet() {
        // Exclusive is the check type that a style draws as a radio bullet rather than a tick.
        QCOMPARE(FMenu->CheckTypeOf(FModern), QStyleOptionMenuItem::Exclusive);
        QCOMPARE(FMenu->CheckTypeOf(FValens), QStyleOptionMenuItem::Exclusive);
    }

    // The expected names stand in the order in which the test collects them: the items of FMenu
    // first, then those of FView, each in the order they were added.
    void MarkingClearsOnlySameNumberItemsOfTheMenu_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QStringList>("checkedAfter");
        // Modern1, Valens1 and LongSignNames2 are marked beforehand. Egyptian1 is alone with
        // number 1 in its menu, so marking it clears nothing and four marks remain.
        QTest::newRow("different numbers stay")
            << "Egyptian1" << QStringList{"Modern1", "Egyptian1", "Valens1", "LongSignNames2"};
        // ShortSignNames2 and LongSignNames2 share 0 in FView, so the long one loses its mark.
        // Modern1 also has 0 but keeps its mark, being in FMenu.
        QTest::newRow("same number clears the other")
            << "ShortSignNames2" << QStringList{"Modern1", "Valens1", "ShortSignNames2"};
        QTest::newRow("marking the marked one")
            << "LongSignNames2" << QStringList{"Modern1", "Valens1", "LongSignNames2"};
    }
    void MarkingClearsOnlySameNumberItemsOfTheMenu() {
        QFETCH(QString, marked);
        QFETCH(QStringList, checkedAfter);
        SetItemChecked(FModern, true);
        SetItemChecked(FValens, true);
        SetItemChecked(FLong, true);
        // findChild returns null for a name that FMenu does not have; the next line then looks in
        // FView.
        QAction* item = FMenu->findChild<QAction*>(marked);
        SetItemChecked(item != nullptr ? item : FView->findChild<QAction*>(marked), true);
        QStringList checked;
        for (QAction* shown : FMenu->actions() + FView->actions()) {
            if (shown->isChecked()) {
                checked << shown->objectName();
            }
        }
        QCOMPARE(checked, checkedAfter);
    }

    void SameNumberInTheSameMenuIsCleared() {
        // Joins FView after init has numbered the other items, so the rule must also hold for an
        // item added later.
        QAction* sameNumber = AddMenuItem(FView.get(), "Other2", "Other");
        SetRadioItem(sameNumber, 0);
        SetItemChecked(sameNumber, true);
        SetItemChecked(FShort, true);
        QVERIFY(!sameNumber->isChecked());
    }

    void SameNumberInAnotherMenuIsNotCleared() {
        SetItemChecked(FModern, true);
        SetItemChecked(FShort, true);
        QVERIFY(FModern->isChecked());
        // Marks the first item again to check the other direction: neither menu clears a mark in
        // the other.
        SetItemChecked(FModern, true);
        QVERIFY(FShort->isChecked());
    }

    void UnmarkingClearsNothingElse() {
        SetItemChecked(FShort, true);
        // FLong is unmarked already and shares its number with FShort. Only setting a mark may
        // clear others, so FShort stays marked.
        SetItemChecked(FLong, false);
        QVERIFY(FShort->isChecked());
        QVERIFY(!FLong->isChecked());
    }

    void ChoosingAnItemNeverChangesItsMarkByItself() {
        SetItemChecked(FLong, true);
        int runs = 0;
        ConnectMenuItem(FShort, [&runs] { ++runs; });
        ConnectMenuItem(FLong, [&runs] { ++runs; });
        // trigger does what a user's choice does. Qt would toggle a plain checkable action here,
        // but these marks must change only through SetItemChecked.
        FShort->trigger();
        QVERIFY(!FShort->isChecked());
        QVERIFY(FLong->isChecked());
        // The marked item is chosen too: its handler runs and the mark is not toggled off, hence
        // two runs in total.
        FLong->trigger();
        QVERIFY(FLong->isChecked());
        QCOMPARE(runs, 2);
    }

    void HandlerSetsTheMarks() {
        SetItemChecked(FLong, true);
        // With the mark set inside the handler, one choice moves it from FLong to FShort, as both
        // have number 0 in FView.
        ConnectMenuItem(FShort, [this] { SetItemChecked(FShort, true); });
        FShort->trigger();
        QVERIFY(FShort->isChecked());
        QVERIFY(!FLong->isChecked());
    }

    void DisabledItemRunsNothing() {
        int runs = 0;
        ConnectMenuItem(FModern, [&runs] { ++runs; });
        FModern->setEnabled(false);
        // QAction does not emit triggered while it is disabled, so the connected handler is not
        // reached.
        FModern->trigger();
        QCOMPARE(runs, 0);
    }

    void ErrorOfAHandlerReachesTheErrorBoxAndMarksStay() {
        Application->SetTitle("Menu Title");
        SetItemChecked(FValens, true);
        // The exception must be caught between the action and the handler. If it left trigger, the
        // test would end here instead of reaching the checks.
        ConnectMenuItem(FValens, [] { throw EInvalidOp(); });
        FValens->trigger();
        QVERIFY(FValens->isChecked());
        // Checked before front() is used, which needs a list that is not empty; a failed QCOMPARE
        // returns from the test.
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().Messages().front().Text,
                 QString("Invalid floating point operation."));
        QCOMPARE(FakeDesktop().Messages().front().Caption, QString("Menu Title"));
        QCOMPARE(FakeDesktop().Messages().front().Icon, QMessageBox::Critical);
    }

private:
    // Held as the probe type so that the tests can call CheckTypeOf; FView needs only a plain
    // menu.
    std::unique_ptr<TMenuProbe> FMenu;
    std::unique_ptr<QMenu> FView;
    // These pointers do not own the items. The menus do, and init sets the pointers again after
    // each rebuild.
    QAction* FModern = nullptr;
    QAction* FEgyptian = nullptr;
    QAction* FValens = nullptr;
    QAction* FSeparator = nullptr;
    QAction* FShort = nullptr;
    QAction* FLong = nullptr;
};

ORVANEL_TEST_MAIN(TestMenuItems)
#include "test_menuitems.moc"
