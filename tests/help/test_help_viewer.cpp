// The help window as users of help viewers expect it: Back, Forward and Home
// (buttons and keys) with the title following the page, finding text with Ctrl+F,
// its place over the main window that owns it, and the focus handed back when it
// closes.

#include "desktop/Application.h"
#include "help/HelpFindBar.h"
#include "help/HelpViewer.h"
#include "support/FindWidgets.h"
#include "support/GuiTest.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Drives the help window through its buttons, keys and signals and checks the page, title, focus
// and place that result. The first two tests put a THelpViewer on the stack beside its owner; the
// last two go through Application, which creates the main form and opens the viewer itself, and
// cleanup destroys such forms after each test. Shortcuts and focus need an active window, so the
// tests that use them activate it and wait before they send a key.
const QString Contents = "qrc:/help/context0.html";
const QString Dates = "qrc:/help/dates.html";
const QString Printing = "qrc:/help/printing.html";

// A main window with a field to hold the focus, and a menu bar.
class TMainForm : public QMainWindow {
public:
    TMainForm() : Field(new QLineEdit(this)) {
        setObjectName("MainForm");
        // The focus test presses Alt to move the focus to the menu bar, which needs a menu to
        // select.
        menuBar()->addMenu("&Help")->addAction("&Contents ...");
        setCentralWidget(Field);
        setGeometry(200, 150, 640, 480);
    }
    QLineEdit* Field;
};

// One step through the pages, and what the window shows after it.
using TStep = std::function<void(THelpViewer&)>;

// A failed QVERIFY leaves only this helper and not the test that called it, so the loop over the
// steps has to ask currentTestFailed() after each one.
void Click(THelpViewer& viewer, const char* button) {
    auto* found = FindChildByName<QToolButton>(&viewer, button);
    QVERIFY(found);
    // A click on a disabled button does nothing, and the test would fail later on the wrong page;
    // this check names the button instead.
    QVERIFY2(found->isEnabled(), button);
    QTest::mouseClick(found, Qt::LeftButton);
}

// The keys go to the page and not to the window, so they are shown to work while the reader is in
// the text.
void Press(THelpViewer& viewer, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(viewer.Browser(), key, modifiers);
}

} // namespace

// This lets a list of steps travel through QVariant as a test-data column. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(TStep)

class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Application->DestroyForms(); }

    void BackForwardHomeAndTheTitleFollowThePages_data() {
        // Each row gives the steps taken from the contents page, then the page, title and states
        // of Back and Forward they must lead to.
        QTest::addColumn<QList<TStep>>("steps");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        const TStep toDates = [](THelpViewer& v) {
            emit v.Browser()->anchorClicked(QUrl("dates.html"));
        };
        const TStep toPrinting = [](THelpViewer& v) {
            emit v.Browser()->anchorClicked(QUrl("printing.html"));
        };
        const TStep back = [](THelpViewer& v) { Click(v, "HelpBack"); };
        const TStep forward = [](THelpViewer& v) { Click(v, "HelpForward"); };
        const TStep home = [](THelpViewer& v) { Click(v, "HelpHome"); };
        const TStep altLeft = [](THelpViewer& v) { Press(v, Qt::Key_Left, Qt::AltModifier); };
        const TStep altRight = [](THelpViewer& v) { Press(v, Qt::Key_Right, Qt::AltModifier); };
        const TStep altHome = [](THelpViewer& v) { Press(v, Qt::Key_Home, Qt::AltModifier); };
        const QString contents = "Zodiacal Orvanel Help: Contents";
        const QString dates = "Dates, times and the Julian Day";
        QTest::newRow("the contents first")
            << QList<TStep>{} << Contents << contents << false << false;
        QTest::newRow("a link") << QList<TStep>{toDates} << Dates << dates << true << false;
        QTest::newRow("back") << QList<TStep>{toDates, back} << Contents << contents << false
                              << true;
        QTest::newRow("back and forward")
            << QList<TStep>{toDates, back, forward} << Dates << dates << true << false;
        // The history is contents, dates, printing; one step back stands on dates, with a page on
        // either side, so both buttons are on.
        QTest::newRow("Alt+Left") << QList<TStep>{toDates, toPrinting, altLeft} << Dates << dates
                                  << true << true;
        QTest::newRow("Alt+Left, Alt+Right") << QList<TStep>{toDates, toPrinting, altLeft, altRight}
                                             << Printing << "Printing" << true << false;
        // Home is a new visit and not a return: the history becomes contents, dates, contents, so
        // Back is on and Forward off.
        QTest::newRow("home") << QList<TStep>{toDates, home} << Contents << contents << true
                              << false;
        QTest::newRow("Alt+Home") << QList<TStep>{toPrinting, altHome} << Contents << contents
                                  << true << false;
        // Opening printing after going back replaces dates in the history, which leaves contents
        // and printing with nothing ahead.
        QTest::newRow("a new page after back drops forward")
            << QList<TStep>{toDates, back, toPrinting} << Printing << "Printing" << true << false;
    }
    void BackForwardHomeAndTheTitleFollowThePages() {
        QFETCH(QList<TStep>, steps);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        // The owner is declared before the viewer so that it is destroyed after it. The other way
        // round, it would delete its child, which lives on the stack.
        TMainForm owner;
        owner.show();
        THelpViewer viewer(&owner);
        viewer.ShowContext("C:\\Orvanel32\\Orvanel.hlp", 0);
        QApplication::setActiveWindow(&viewer);
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        for (const TStep& step : steps) {
            step(viewer);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QCOMPARE(viewer.Browser()->source(), QUrl(page));
        QCOMPARE(viewer.windowTitle(), title);
        QCOMPARE(FindChildByName<QToolButton>(&viewer, "HelpBack")->isEnabled(), back);
        QCOMPARE(FindChildByName<QToolButton>(&viewer, "HelpForward")->isEnabled(), forward);
    }

    void CtrlFFindsTextInThePageRoundItsEnd() {
        TMainForm owner;
        owner.show();
        THelpViewer viewer(&owner);
        viewer.ShowContext("C:\\Orvanel32\\Orvanel.hlp", 0);
        emit viewer.Browser()->anchorClicked(QUrl("dates.html"));
        QApplication::setActiveWindow(&viewer);
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QVERIFY(!viewer.FindBar()->isVisible());
        QTest::keyClick(viewer.Browser(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(viewer.FindBar()->isVisible());
        QLineEdit* field = viewer.FindBar()->Field();
        QCOMPARE(QApplication::focusWidget(), field);
        // The search runs while the text is typed, so the first match is already selected before
        // Enter is pressed. It ignores case, hence the lower-casing below.
        QTest::keyClicks(field, "julian day");
        const QTextCursor first = viewer.Browser()->textCursor();
        QCOMPARE(first.selectedText().toLower(), QString("julian day"));
        // Enter goes on to the next match, and at the last one round to the first.
        QList<int> starts = {first.selectionStart()};
        // Enter is pressed until the first match comes up again: with matches A, B and C, starts
        // becomes A, B, C, A. The limit of 50 ends the loop if the search never comes round.
        for (int k = 0; k < 50 && (starts.size() < 2 || starts.back() != starts.front()); ++k) {
            QTest::keyClick(field, Qt::Key_Return);
            starts.append(viewer.Browser()->textCursor().selectionStart());
        }
        // A single match would give only A, A, which says nothing about moving from one match to
        // the next.
        QVERIFY2(starts.size() > 2, "the page names the Julian Day more than once");
        QCOMPARE(starts.back(), starts.front());
        QVERIFY(starts[1] > starts[0]);
        // Shift+Enter goes back.
        QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
        // The selection is on A again, so going back leads round to the last match, C, the entry
        // before the final A.
        QCOMPARE(viewer.Browser()->textCursor().selectionStart(), starts[starts.size() - 2]);
        // A text that is not on the page keeps the selection where it was.
        const int kept = viewer.Browser()->textCursor().selectionStart();
        // The letters go on the end of the text already there, so the field now holds "julian
        // dayzzz".
        QTest::keyClicks(field, "zzz");
        QCOMPARE(viewer.Browser()->textCursor().selectionStart(), kept);
        // A failed search also shows in the field itself, whose background then differs from the
        // usual one.
        QVERIFY(field->palette().color(QPalette::Base) != QPalette().color(QPalette::Base));
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!viewer.FindBar()->isVisible());
        // Closing the bar must return the focus to the page, or the reader's next keys would not
        // reach it.
        QCOMPARE(QApplication::focusWidget(), viewer.Browser());
    }

    void ViewerBelongsToTheMainWindowAndOpensOverIt() {
        TMainForm* main = nullptr;
        // CreateForm sets the pointer and the application keeps the form, so the test does not
        // delete it. As the first form created, it is the main window that the viewer must belong
        // to.
        Application->CreateForm(main);
        // Room on both sides: by the screen's edge the viewer would move to keep its
        // frame on the screen.
        main->move(100, 150);
        main->show();
        Application->HelpContext(0);
        THelpViewer* viewer = ApplicationHelpViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->parentWidget(), main);
        // A child widget normally lies inside its parent; the viewer has a parent and must still
        // be a window of its own.
        QVERIFY(viewer->isWindow());
        // The centres meet, but for the halving of odd sizes.
        const QPoint offset = viewer->frameGeometry().center() - main->frameGeometry().center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 2,
                 qPrintable(QString("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void ClosingTheViewerGivesTheFocusBackFromTheMenuBar() {
        TMainForm* main = nullptr;
        Application->CreateForm(main);
        main->show();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->Field->setFocus();
        QCOMPARE(QApplication::focusWidget(), main->Field);
        // F1 in a menu opened from the keyboard: the menu bar holds the focus.
        QTest::keyClick(main, Qt::Key_Alt);
        QCOMPARE(QApplication::focusWidget(), main->menuBar());
        Application->HelpContext(0);
        THelpViewer* viewer = ApplicationHelpViewer();
        QApplication::setActiveWindow(viewer);
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        viewer->close();
        // Activation returns through the event loop, so it is awaited rather than checked at once.
        QTRY_COMPARE(QApplication::activeWindow(), main);
        // The focus must be back on the field that had it before the menu was entered, not on the
        // menu bar that held it when the help opened.
        QCOMPARE(main->focusWidget(), main->Field);
    }
};

ORVANEL_TEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
