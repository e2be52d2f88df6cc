// The status line over an open menu: only a highlighted item shows a hint; an
// opening menu, a separator, a disabled item and the pointer off the items
// (the menu's own title) leave it empty.

#include "controls/MenuHints.h"
#include "controls/MenuItems.h"
#include "desktop/Application.h"
#include "support/GuiTest.h"

#include <QMenu>
#include <QMouseEvent>

class TestMenuHints : public QObject {
    Q_OBJECT
private slots:
    void init() {
        FMenu = std::make_unique<QMenu>();
        FHinted = AddMenuItem(FMenu.get(), "Print2", "&Print ...");
        SetHint(FHinted, "Prints the listing.");
        AddMenuItem(FMenu.get(), "N5", "-");
        QAction* disabled = AddMenuItem(FMenu.get(), "ListSubPeriods1", "&List Sub Periods");
        SetHint(disabled, "Lists the sub periods.");
        disabled->setEnabled(false);
        InstallMenuHints(FMenu.get(), true, Application->MenuHintTarget());
    }
    void cleanup() { FMenu.reset(); }

    void OpeningMenuEmptiesTheHintBefore() {
        Application->SetHint("Double click period selected to get level 3 & 4 subdivisions.");
        FMenu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(FMenu.get()));
        QCOMPARE(Application->Hint(), QString());
    }

    void PointerOnNoItemToChooseEmptiesTheHint_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("separator") << "N5";
        QTest::newRow("disabled item") << "ListSubPeriods1";
        QTest::newRow("off the items") << "";
    }
    void PointerOnNoItemToChooseEmptiesTheHint() {
        QFETCH(QString, target);
        FMenu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(FMenu.get()));
        FMenu->setActiveAction(FHinted);
        QCOMPARE(Application->Hint(), QString("Prints the listing."));
        QAction* action = target.isEmpty() ? nullptr : FMenu->findChild<QAction*>(target);
        const QPoint place = action != nullptr ? FMenu->actionGeometry(action).center()
                                               : QPoint(FMenu->width() / 2, -5);
        // As the open menu receives it while it holds the pointer.
        QMouseEvent move(QEvent::MouseMove, place, FMenu->mapToGlobal(place), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(FMenu.get(), &move);
        QCOMPARE(Application->Hint(), QString());
    }

private:
    std::unique_ptr<QMenu> FMenu;
    QAction* FHinted = nullptr;
};

ORVANEL_TEST_MAIN(TestMenuHints)
#include "test_menu_hints.moc"
