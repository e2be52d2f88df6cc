// What the user sees at start: the focused "&List Orvanel" shows its focus mark,
// and every menu of both windows is drawn in the font of its menu bar.

#include "ZodiacTesting.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionButton>

class TestFocusMarkAndMenuFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }

    void TheFocusedButtonShowsItsMarkAtStart() {
        QCOMPARE(QApplication::focusWidget(), FormZodiac->BtnCalculateOrvanel);
        QStyleOptionButton option;
        option.initFrom(FormZodiac->BtnCalculateOrvanel);
        QVERIFY(option.state & QStyle::State_HasFocus);
        // Styles draw the mark only after a focus change by the keyboard.
        QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
    }

    void MenusUseTheMenuBarFont_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("main window") << static_cast<QWidget*>(FormZodiac);
        QTest::newRow("sub-period window") << static_cast<QWidget*>(FormLevel3);
    }
    void MenusUseTheMenuBarFont() {
        QFETCH(QWidget*, window);
        const QFontInfo bar(window->findChild<QMenuBar*>()->font());
        const QList<QMenu*> menus = window->findChildren<QMenu*>();
        QVERIFY(!menus.isEmpty());
        for (const QMenu* menu : menus) {
            const QFontInfo drawn(menu->font());
            QVERIFY2(drawn.family() == bar.family() && drawn.pixelSize() == bar.pixelSize(),
                     qPrintable(menu->objectName()));
        }
    }
};

ORVANEL_TEST_MAIN(TestFocusMarkAndMenuFont)
#include "test_focus_mark_and_menu_font.moc"
