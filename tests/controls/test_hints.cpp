// Hints: which control's hint the pointer shows, the hint-changed handler, the
// menu hints, F1 in a menu, and that Qt's own status tips stay out.

#include "controls/MenuHints.h"
#include "controls/MenuItems.h"
#include "desktop/Application.h"
#include "support/GuiTest.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace {

const QString GroupHint = "Enter date for the beginning of the major periods.  The Julian date "
                          "controls can be used for the same purpose.";
const QString TimeHint = "Assumes standard time, reset to standard time if daylight savings "
                         "time was in effect.";

// A window laid out like the date entry: a hinted group box with a label, a
// hinted field and a plain one; a label on the window; a panel without a hint
// holding a disabled and an enabled hinted button; fields with "|" hints.
class THintWindow : public QMainWindow {
public:
    THintWindow() {
        setObjectName("HintWindow");
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* group = Add<QGroupBox>(layout, "GroupBox1", central);
        SetHint(group, GroupHint);
        auto* inside = new QVBoxLayout(group);
        Add<QLabel>(inside, "Label1", group)->setText("&Month:");
        SetHint(Add<QLineEdit>(inside, "EditTime", group), TimeHint);
        Add<QLineEdit>(inside, "EditJD", group);
        auto* disabledLabel = Add<QLabel>(inside, "DisabledLabel", group);
        disabledLabel->setText("off");
        disabledLabel->setEnabled(false);
        Add<QLabel>(layout, "Label11", central)->setText("Name:");
        auto* panel = Add<QFrame>(layout, "Panel1", central);
        auto* buttons = new QVBoxLayout(panel);
        auto* clear = Add<QPushButton>(buttons, "BtnClearList", panel);
        SetHint(clear, "Clears the current listing.");
        clear->setEnabled(false);
        SetHint(Add<QPushButton>(buttons, "BtnExit", panel), "Exit program.");
        SetHint(Add<QLineEdit>(layout, "Barred", central), "short|long part");
        SetHint(Add<QLineEdit>(layout, "TwoBars", central), "a|b|c");
        setCentralWidget(central);
        statusBar()->setObjectName("StatusBar1");
    }

    template <class T> T* Add(QLayout* layout, const char* name, QWidget* parent) {
        auto* widget = new T(parent);
        widget->setObjectName(name);
        layout->addWidget(widget);
        return widget;
    }
    QWidget* Part(const QString& name) { return findChild<QWidget*>(name); }
};

} // namespace

class TestHints : public QObject {
    Q_OBJECT
private slots:
    void init() {
        FakeDesktop().Reset();
        Application->OnHint = nullptr;
        Application->SetHint(QString());
        FWindow = std::make_unique<THintWindow>();
        FWindow->move(40, 40);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
    }
    void cleanup() {
        Application->OnHint = nullptr;
        FWindow.reset();
    }

    void PointerHintResolvesOutward_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("hint");
        QTest::newRow("label in the group box") << "Label1" << GroupHint;
        QTest::newRow("field without a hint in the group box") << "EditJD" << GroupHint;
        QTest::newRow("field with its own hint") << "EditTime" << TimeHint;
        QTest::newRow("disabled label is still hit") << "DisabledLabel" << GroupHint;
        QTest::newRow("the group box itself") << "GroupBox1" << GroupHint;
        QTest::newRow("label on the window") << "Label11"
                                             << "";
        QTest::newRow("disabled button counts as its panel") << "BtnClearList"
                                                             << "";
        QTest::newRow("enabled button") << "BtnExit"
                                        << "Exit program.";
        QTest::newRow("the part after the bar") << "Barred"
                                                << "long part";
        QTest::newRow("only the first bar splits") << "TwoBars"
                                                   << "b|c";
        QTest::newRow("status bar") << "StatusBar1"
                                    << "";
    }
    void PointerHintResolvesOutward() {
        QFETCH(QString, part);
        QFETCH(QString, hint);
        QWidget* widget = FWindow->Part(part);
        QVERIFY(widget);
        QCOMPARE(PointerHintFor(widget), hint);
    }

    void DisabledLabelKeepsItsOwnHint() {
        auto* label = qobject_cast<QLabel*>(FWindow->Part("DisabledLabel"));
        SetHint(label, "own");
        QCOMPARE(PointerHintFor(label), QString("own"));
    }

    void HintOfTheWindowAboveIsNotTaken() {
        SetHint(FWindow.get(), "owner's hint");
        QWidget dialog(FWindow.get(), Qt::Window);
        auto* field = new QLineEdit(&dialog);
        QCOMPARE(PointerHintFor(FWindow->Part("Label11")), QString("owner's hint"));
        QCOMPARE(PointerHintFor(field), QString());
    }

    void HintsAreNeitherToolTipsNorStatusTips() {
        QWidget* field = FWindow->Part("EditTime");
        QVERIFY(field->toolTip().isEmpty());
        QVERIFY(field->statusTip().isEmpty());
        QCOMPARE(HintOf(field), TimeHint);
    }

    void OnHintRunsOnlyWhenTheTextChanges() {
        QStringList seen;
        Application->OnHint = [&seen] { seen << Application->Hint(); };
        Application->SetHint("one");
        Application->SetHint("one");
        Application->SetHint("two");
        Application->SetHint("");
        Application->SetHint("");
        QCOMPARE(seen, (QStringList{"one", "two", ""}));
    }

    void PointerUpdateTakesTheHintUnderThePointer() {
        QWidget* label = FWindow->Part("Label1");
        QCursor::setPos(label->mapToGlobal(label->rect().center()));
        Application->UpdateHintFromPointer();
        QCOMPARE(Application->Hint(), GroupHint);
        QCursor::setPos(FWindow->geometry().bottomRight() + QPoint(500, 500));
        Application->UpdateHintFromPointer();
        QCOMPARE(Application->Hint(), QString());
    }

    void IdleStepFollowsThePointer() {
        QWidget* button = FWindow->Part("BtnExit");
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        QVERIFY(RunIdleUntil([] { return Application->Hint() == "Exit program."; }));
    }

    void MenuItemHintsShowWhileHighlighted_data() {
        QTest::addColumn<bool>("fullText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("main menu: the part after the bar") << false << "long";
        QTest::newRow("popup menu: the whole text") << true << "short|long";
    }
    void MenuItemHintsShowWhileHighlighted() {
        QFETCH(bool, fullText);
        QFETCH(QString, shown);
        QMenu menu;
        QAction* hinted = AddMenuItem(&menu, "Font1", "&Font ...");
        SetHint(hinted, "short|long");
        QAction* plain = AddMenuItem(&menu, "ListOrvanel1", "&List Orvanel");
        InstallMenuHints(&menu, fullText, Application->MenuHintTarget());
        QStringList seen;
        Application->OnHint = [&seen] { seen << Application->Hint(); };
        menu.popup(FWindow->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(hinted);
        QCOMPARE(Application->Hint(), shown);
        menu.setActiveAction(plain);
        QCOMPARE(Application->Hint(), QString());
        menu.setActiveAction(hinted);
        menu.hide();
        QCOMPARE(seen, (QStringList{shown, "", shown, ""}));
    }

    void PointerDoesNotOverrideAnOpenMenu() {
        QWidget* button = FWindow->Part("BtnExit");
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        QVERIFY(RunIdleUntil([] { return Application->Hint() == "Exit program."; }));
        QMenu menu;
        QAction* plain = AddMenuItem(&menu, "ListOrvanel1", "&List Orvanel");
        InstallMenuHints(&menu, false, Application->MenuHintTarget());
        menu.popup(FWindow->mapToGlobal(QPoint(300, 300)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(!menu.geometry().contains(QCursor::pos()));
        menu.setActiveAction(plain);
        QTest::qWait(50);
        QCOMPARE(Application->Hint(), QString());
        menu.hide();
        QVERIFY(RunIdleUntil([] { return Application->Hint() == "Exit program."; }));
    }

    void MenuBarHintsReachSubmenus() {
        QMenuBar* bar = FWindow->menuBar();
        QMenu* edit = bar->addMenu("&Edit");
        QMenu* sub = edit->addMenu("&More");
        QAction* deep = AddMenuItem(sub, "Deep1", "&Deep");
        SetHint(deep, "x|deep hint");
        InstallMenuBarHints(bar, Application->MenuHintTarget());
        sub->popup(FWindow->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(sub));
        sub->setActiveAction(deep);
        QCOMPARE(Application->Hint(), QString("deep hint"));
        sub->hide();
        QCOMPARE(Application->Hint(), QString());
    }

    void MenuHintsDriveTheTargetTheyAreGiven() {
        QStringList shown;
        int helpAsked = 0;
        const TMenuHintTarget target{[&shown](const QString& hint) { shown << hint; },
                                     [&helpAsked] { ++helpAsked; }};
        QMenu menu;
        QAction* hinted = AddMenuItem(&menu, "Font1", "&Font ...");
        SetHint(hinted, "short|long");
        InstallMenuHints(&menu, false, target);
        menu.popup(FWindow->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(hinted);
        QTest::keyClick(&menu, Qt::Key_F1);
        menu.hide();
        // Opening empties the hint, the highlighted item shows its own, closing empties it.
        QCOMPARE(shown, (QStringList{"", "long", ""}));
        QCOMPARE(helpAsked, 1);
        QCOMPARE(Application->Hint(), QString());
        QVERIFY(Application->HelpViewer() == nullptr || !Application->HelpViewer()->isVisible());
    }

    void F1InAnOpenMenuAsksForContextZero() {
        Application->SetHelpFile("C:\\Orvanel32\\Orvanel.hlp");
        QMenu menu;
        AddMenuItem(&menu, "Contents1", "&Contents ...");
        InstallMenuHints(&menu, true, Application->MenuHintTarget());
        menu.popup(FWindow->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::keyClick(&menu, Qt::Key_F1);
        QCOMPARE(Application->LastHelpContext(), 0);
        QCOMPARE(Application->LastHelpFile(), QString("C:\\Orvanel32\\Orvanel.hlp"));
        QVERIFY(Application->HelpViewer() && Application->HelpViewer()->isVisible());
        Application->HelpViewer()->hide();
        menu.hide();
    }

    void QtStatusTipsNeverReachTheStatusBar() {
        QStatusTipEvent tip("a status tip of Qt's own");
        QApplication::sendEvent(FWindow->Part("EditTime"), &tip);
        QVERIFY(FWindow->statusBar()->currentMessage().isEmpty());
        QAction item("Item");
        item.setStatusTip("an action's status tip");
        item.showStatusText(FWindow.get());
        QVERIFY(FWindow->statusBar()->currentMessage().isEmpty());
    }

private:
    std::unique_ptr<THintWindow> FWindow;
};

ORVANEL_TEST_MAIN(TestHints)
#include "test_hints.moc"
