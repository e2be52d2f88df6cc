// Every command within the keyboard's reach: each menu of the main and the
// sub-period window opens by Alt and its letter and runs a command by the
// command's letter; the main list's popup menu opens from the keyboard at the
// current line, starts on its first command and runs it by Enter, while the
// mouse's way to it stays the right button's release.

#include "ZodiacTesting.h"

#include "forms/AboutF.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>

namespace {

// Asks for the popup menu of the focused list by a key, or by the context menu
// event a platform sends: the keyboard's to the focused list, the mouse's to the
// part under the pointer.
void AskForPopup(QAbstractItemView* list, int key, int modifiers, int reason) {
    if (reason < 0) {
        QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        return;
    }
    QWidget* target = reason == QContextMenuEvent::Keyboard ? list : list->viewport();
    QContextMenuEvent event(QContextMenuEvent::Reason(reason), QPoint(5, 5),
                            target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestKeyboardReach : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() {
        FormAbout->hide();
        QVERIFY(ResetMainWindow());
    }
    void cleanup() { FormZodiac->PopupMenu1->close(); }

    void menusOpenByAltAndALetterAndRunTheirCommandsByLetters_data() {
        QTest::addColumn<bool>("subWindow");
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("itemKey");
        QTest::addColumn<QString>("item");
        QTest::newRow("&Orvanel, &List Orvanel")
            << false << int(Qt::Key_O) << "File1" << int(Qt::Key_L) << "ListOrvanel1";
        QTest::newRow("&Edit, Egyp&tian 360 Days")
            << false << int(Qt::Key_E) << "Ed1" << int(Qt::Key_T) << "Egyptian1";
        QTest::newRow("&Edit, &Font ...")
            << false << int(Qt::Key_E) << "Ed1" << int(Qt::Key_F) << "Font1";
        QTest::newRow("&View, Shor&t Sign Names")
            << false << int(Qt::Key_V) << "View1" << int(Qt::Key_T) << "ShortSignNames2";
        QTest::newRow("&Tools, Start from &Chart ...")
            << false << int(Qt::Key_T) << "Tools1" << int(Qt::Key_C) << "StartFromChart1";
        QTest::newRow("&Help, &About ...")
            << false << int(Qt::Key_H) << "Help1" << int(Qt::Key_A) << "About1";
        QTest::newRow("sub-period window &Orvanel, &Print ...")
            << true << int(Qt::Key_O) << "Orvanel1" << int(Qt::Key_P) << "Print1";
        QTest::newRow("sub-period window &Orvanel, E&xit")
            << true << int(Qt::Key_O) << "Orvanel1" << int(Qt::Key_X) << "Exit1";
    }
    void menusOpenByAltAndALetterAndRunTheirCommandsByLetters() {
        QFETCH(bool, subWindow);
        QFETCH(int, menuKey);
        QFETCH(QString, menu);
        QFETCH(int, itemKey);
        QFETCH(QString, item);
        QWidget* window = subWindow ? static_cast<QWidget*>(FormLevel3) : FormZodiac;
        if (subWindow) {
            FormLevel3->ShowForm();
            QApplication::setActiveWindow(FormLevel3);
            QVERIFY(QTest::qWaitForWindowActive(FormLevel3));
        }
        auto* opened = FindChildByName<QMenu>(window, menu);
        auto* command = FindChildByName<QAction>(window, item);
        QVERIFY(opened);
        QVERIFY(command);
        QSignalSpy triggered(command, &QAction::triggered);
        QTest::keyClick(window, Qt::Key(menuKey), Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), opened);
        QTest::keyClick(opened, Qt::Key(itemKey));
        QCOMPARE(triggered.count(), 1);
        QTRY_VERIFY(!opened->isVisible());
    }

    void keyboardOpensThePopupMenuAtTheCurrentLine_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // For a context menu event instead of a key: its reason.
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("opens");
        const int none = -1;
        QTest::newRow("context-menu key") << int(Qt::Key_Menu) << 0 << none << 5 << true;
        QTest::newRow("Shift+F10")
            << int(Qt::Key_F10) << int(Qt::ShiftModifier) << none << 5 << true;
        QTest::newRow("Shift+F10 on a line scrolled out of sight")
            << int(Qt::Key_F10) << int(Qt::ShiftModifier) << none << 120 << true;
        QTest::newRow("the platform's event for the keyboard")
            << 0 << 0 << int(QContextMenuEvent::Keyboard) << 5 << true;
        QTest::newRow("F10 alone") << int(Qt::Key_F10) << 0 << none << 5 << false;
        // The mouse's popup opens on the right button's release only.
        QTest::newRow("the platform's event for the mouse")
            << 0 << 0 << int(QContextMenuEvent::Mouse) << 5 << false;
    }
    void keyboardOpensThePopupMenuAtTheCurrentLine() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, reason);
        QFETCH(int, row);
        QFETCH(bool, opens);
        TFormZodiac& form = *FormZodiac;
        ListWith(Input(0, TYearType::Valens, 12));
        QAbstractItemView* list = form.ListBoxOrvanel;
        QVERIFY(LineCount(*list) > row);
        list->setFocus();
        SetCurrentLine(*list, row);
        // As the wheel may leave it: the current line out of sight.
        list->scrollToTop();
        QCOMPARE(QApplication::focusWidget(), list);
        AskForPopup(list, key, modifiers, reason);
        if (!opens) {
            QTest::qWait(100);
            QVERIFY(!form.PopupMenu1->isVisible());
            return;
        }
        QTRY_VERIFY(form.PopupMenu1->isVisible());
        const QRect line = list->visualRect(list->model()->index(row, 0));
        QVERIFY(line.top() >= 0 && line.bottom() < list->viewport()->height());
        QCOMPARE(form.PopupMenu1->pos(), list->viewport()->mapToGlobal(line.bottomLeft()));
        QCOMPARE(form.PopupMenu1->activeAction(), form.ListSubPeriods1);
        QCOMPARE(CurrentLine(*list), row);
        QVERIFY(IsLineSelected(*list, row));

        // Enter runs "&List Sub Periods" for the line.
        QTest::keyClick(form.PopupMenu1, Qt::Key_Return);
        QTRY_VERIFY(FormLevel3->isVisible());
        const QStringList listed = SubLines();
        QVERIFY(listed.size() > 1);
        form.ListSubPeriods1Click();
        QCOMPARE(SubLines(), listed);
    }

    // A second request while the popup is open (a platform that sends the key
    // and its context menu event both) leaves it where it opened.
    void aSecondRequestLeavesTheOpenPopupMenuInPlace() {
        TFormZodiac& form = *FormZodiac;
        ListWith(Input(0, TYearType::Valens, 1));
        QAbstractItemView* list = form.ListBoxOrvanel;
        list->setFocus();
        SetCurrentLine(*list, 4);
        AskForPopup(list, Qt::Key_Menu, 0, -1);
        QTRY_VERIFY(form.PopupMenu1->isVisible());
        const QPoint opened = form.PopupMenu1->pos();
        SetCurrentLine(*list, 9);
        AskForPopup(list, 0, 0, QContextMenuEvent::Keyboard);
        QCOMPARE(form.PopupMenu1->pos(), opened);
    }
};

ORVANEL_TEST_MAIN(TestKeyboardReach)
#include "test_keyboard_reach.moc"
