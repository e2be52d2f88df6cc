// The program for screen readers: every control of the three windows is reached
// through the accessibility tree and named after its label or caption; drop-down
// lists and links speak as such; hints are descriptions and never tips.

#include "ZodiacTesting.h"

#include "controls/HyperlinkLabel.h"
#include "desktop/Hints.h"
#include "forms/AboutF.h"

#include <QAccessible>
#include <QHash>
#include <QMenu>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <algorithm>
#include <array>

namespace {

// What a user works, chooses or reads through: each of these needs a name.
constexpr std::array NamedRoles = {
    QAccessible::Button,       QAccessible::ButtonMenu,  QAccessible::ButtonDropDown,
    QAccessible::CheckBox,     QAccessible::RadioButton, QAccessible::ComboBox,
    QAccessible::EditableText, QAccessible::SpinBox,     QAccessible::List,
    QAccessible::MenuItem,     QAccessible::PageTab,     QAccessible::Link,
    QAccessible::Slider,       QAccessible::Graphic,     QAccessible::Grouping};

// Roles outside the list, such as plain text or the window itself, are neither required in the
// tree by ControlsOf nor checked for a name.
bool NeedsName(QAccessible::Role role) {
    return std::find(NamedRoles.begin(), NamedRoles.end(), role) != NamedRoles.end();
}

// Serves only the failure messages and path segments. A value that is no key of the enumeration
// gives an empty string.
QString RoleName(QAccessible::Role role) {
    return QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
}

// The interfaces a screen reader reaches from a window: the window's tree, and the
// trees of its popup menus, which are windows of their own. Keyed by object; the
// path of names to each is kept for failure messages.
class TAccessibleTree {
public:
    // Takes a snapshot: what is created later is not in it. The window's own tree is walked first,
    // and a menu already met there is skipped, so it keeps the longer path that leads to it
    // through the window. The interfaces belong to Qt's accessibility cache and are not deleted
    // here.
    explicit TAccessibleTree(QWidget* window) {
        Collect(QAccessible::queryAccessibleInterface(window), window->objectName(), 0);
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            if (!FInterfaces.contains(menu)) {
                Collect(QAccessible::queryAccessibleInterface(menu),
                        window->objectName() + "/" + menu->objectName(), 0);
            }
        }
    }

    // Gives nullptr for an object the walk did not reach, which is how the tests detect a control
    // missing from the tree.
    QAccessibleInterface* Of(const QObject* object) const { return FInterfaces.value(object); }
    QString PathOf(const QObject* object) const { return FPaths.value(object); }
    QList<const QObject*> Objects() const { return FInterfaces.keys(); }

private:
    // Walks depth first. A node without an object, such as a list's line, cannot be a key and is
    // not stored, but its children are still visited. The depth limit ends the walk should a node
    // lead back to one of its ancestors.
    void Collect(QAccessibleInterface* node, const QString& path, int depth) {
        if (node == nullptr || depth > 30) {
            return;
        }
        if (const QObject* object = node->object()) {
            FInterfaces.insert(object, node);
            FPaths.insert(object, path);
        }
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* child = node->child(index);
            if (child != nullptr) {
                Collect(child, path + "/" + Segment(*child), depth + 1);
            }
        }
    }

    // Names one step of a path: the object name where there is one, else the class name, and for a
    // node without an object its role.
    static QString Segment(QAccessibleInterface& node) {
        const QObject* object = node.object();
        if (object == nullptr) {
            return RoleName(node.role());
        }
        return object->objectName().isEmpty() ? object->metaObject()->className()
                                              : object->objectName();
    }

    // Collect fills both tables together, so they have the same keys; an object met twice keeps
    // the path found last.
    QHash<const QObject*, QAccessibleInterface*> FInterfaces;
    QHash<const QObject*, QString> FPaths;
};

// Hidden windows are found as well, which the tests need because init leaves all but the main
// window hidden. The result is nullptr when no window has the name.
QWidget* WindowNamed(const QString& name) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [&](const QWidget* window) {
        return window->objectName() == name;
    });
    return found != windows.end() ? *found : nullptr;
}

// A part of root by a path of object names ("SpinEditDay/Edit").
QObject* PartAt(QObject* root, const QString& path) {
    // Each name is looked up beneath the part found before it. "SpinEditDay/Edit" first finds
    // SpinEditDay and then the Edit inside it; "Edit" alone could match the inner field of any
    // spin edit.
    QObject* part = root;
    for (const QString& name : path.split('/')) {
        part = FindChildByName<QObject>(part, name);
        if (part == nullptr) {
            return nullptr;
        }
    }
    return part;
}

// The controls and actions of window that a screen reader must reach: shown
// parts of the window (and of its popup menus) in a named role, and its menu
// items.
QList<const QObject*> ControlsOf(QWidget* window) {
    // This list is gathered from the widgets and actions themselves, independently of the
    // accessibility tree, so that comparing the two can reveal a control the tree leaves out.
    QList<const QObject*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // findChildren also returns the contents of child windows. Those are left out, except for
        // popup menus, which are windows but belong to this window's controls.
        const bool inWindow = widget->window() == window || qobject_cast<QMenu*>(widget->window());
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        // isVisibleTo() asks whether the widget would show if its window did. isVisible() would be
        // false for everything in a hidden window and leave the list empty.
        if (inWindow && widget->isVisibleTo(widget->window()) && node != nullptr &&
            NeedsName(node->role())) {
            controls.append(widget);
        }
    }
    for (QAction* item : window->findChildren<QAction*>()) {
        // An action without an object name is not counted as one of the window's menu items, and a
        // separator has nothing to speak.
        if (!item->objectName().isEmpty() && !item->isSeparator()) {
            controls.append(item);
        }
    }
    return controls;
}

} // namespace

// The tests read Qt's accessibility interfaces directly, so no screen reader has to run. They take
// the controls from the started program, with its labels, menus and hints as the windows set them
// up.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(StartProgramOnce());
        // The about pictures are drawn on the first showing.
        FormAbout->ShowForm();
        FormAbout->hide();
        // The chart window exists once it has been opened.
        FormZodiac->StartFromChart1Click();
        // ChartWindow() is nullptr until the click above has made the window, so the order of
        // these two lines matters.
        ChartWindow()->hide();
    }
    // The about window is hidden here because ResetMainWindow does not do it; that call hides the
    // sub-period and chart windows, restores the options and empties the fake desktop.
    void init() {
        FormAbout->hide();
        QVERIFY(ResetMainWindow());
    }

    void everyControlIsReachedAndNamed_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "FormZodiac";
        QTest::newRow("sub-period window") << "FormLevel3";
        QTest::newRow("about window") << "FormAbout";
        QTest::newRow("chart window") << "FormChart";
    }
    // Checks in two directions: each control found in the window must be in the tree, then each
    // object in the tree whose role needs a name must have one. The second pass can also meet
    // objects that ControlsOf does not list.
    void everyControlIsReachedAndNamed() {
        QFETCH(QString, window);
        QWidget* root = WindowNamed(window);
        QVERIFY(root);
        const TAccessibleTree tree(root);
        const QList<const QObject*> controls = ControlsOf(root);
        // With an empty list the first loop would pass without having checked anything.
        QVERIFY(!controls.isEmpty());
        // Failures are collected before the test fails, so one run reports all the controls
        // concerned and not just the first.
        QStringList unreached;
        for (const QObject* control : controls) {
            if (tree.Of(control) == nullptr) {
                unreached.append(control->objectName() + " (" + control->metaObject()->className() +
                                 ")");
            }
        }
        QVERIFY2(unreached.isEmpty(), qPrintable("not in the tree: " + unreached.join(", ")));
        QStringList unnamed;
        for (const QObject* object : tree.Objects()) {
            QAccessibleInterface* node = tree.Of(object);
            if (!NeedsName(node->role())) {
                continue;
            }
            // A name made of spaces alone counts as missing, since nothing would be spoken.
            if (node->text(QAccessible::Name).trimmed().isEmpty()) {
                unnamed.append(tree.PathOf(object) + " (" + RoleName(node->role()) + ")");
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable("without a name: " + unnamed.join(", ")));
    }

    // The expected names are the captions without their accelerator marks: the button "&OK" is
    // named "OK". In a spin edit the inner field takes the label itself, and its buttons put
    // "Increase" or "Decrease" before it.
    void controlsAreNamedAfterTheirLabels_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* window, const char* part, const char* name) {
            // The row's name joins window and part, as in "FormZodiac EditName", because part
            // names alone do not say which window failed.
            QTest::addRow("%s %s", window, part) << window << part << name;
        };
        row("FormZodiac", "EditName", "Name");
        row("FormZodiac", "GroupBox1", "Enter Date to Start Orvanel");
        row("FormZodiac", "ComboBoxMonth", "Month");
        row("FormZodiac", "SpinEditDay", "Day");
        row("FormZodiac", "SpinEditDay/Edit", "Day");
        row("FormZodiac", "SpinEditDay/UpButton", "Increase Day");
        row("FormZodiac", "SpinEditDay/DownButton", "Decrease Day");
        row("FormZodiac", "SpinEditYear/Edit", "Year");
        row("FormZodiac", "EditTime", "Time");
        row("FormZodiac", "EditJD", "Julian Date");
        row("FormZodiac", "BtnShowDate", "Show Date");
        row("FormZodiac", "RGLooseBondType", "Loose Bond In Major");
        row("FormZodiac", "ComboBoxStartSign", "Start Orvanel From");
        row("FormZodiac", "SpinEditNumMajPeriods/Edit", "Number of Major Periods");
        row("FormZodiac", "SpinEditNumMajPeriods/UpButton", "Increase Number of Major Periods");
        row("FormZodiac", "ListBoxOrvanel", "Major and Sub Period Releasings");
        row("FormZodiac", "Egyptian1", "Egyptian 360 Days");
        row("FormZodiac", "Print2", "Print ...");
        row("FormLevel3", "ListBoxLevel3", "Level 3 and 4 Sub Periods");
        row("FormLevel3", "Exit1", "Exit");
        row("FormAbout", "BtnOK", "OK");
        row("FormAbout", "Memo1", "Information");
        row("FormAbout", "Image1", "Program icon");
        row("FormAbout", "Image2", "Zodiac wheel");
        row("FormZodiac", "StartFromChart1", "Start from Chart ...");
        row("FormZodiac", "MarkPeaks1", "Mark Peaks and Now");
        row("FormZodiac", "GoToNow1", "Go to Now");
        row("FormZodiac", "SaveListing1", "Save Listing As ...");
        row("FormLevel3", "SaveSubPeriods1", "Save Listing As ...");
        row("FormChart", "SpinEditChartDay/Edit", "Day");
        row("FormChart", "SpinEditChartYear/UpButton", "Increase Year");
        row("FormChart", "EditChartTime", "Time of birth");
        row("FormChart", "ComboBoxChartZone", "Time zone");
        row("FormChart", "EditChartLatitude", "Latitude");
        row("FormChart", "RGChartLot", "Start from the Lot of");
        row("FormChart", "ListBoxChart", "Chart");
        row("FormChart", "BtnChartUse", "Use");
    }
    void controlsAreNamedAfterTheirLabels() {
        QFETCH(QString, window);
        QFETCH(QString, part);
        QFETCH(QString, name);
        QWidget* root = WindowNamed(window);
        QVERIFY(root);
        const QObject* control = PartAt(root, part);
        // A null here means the window has no such part, for instance after a renaming; the check
        // of the node below reports a part that exists but is missing from the tree.
        QVERIFY(control);
        const TAccessibleTree tree(root);
        QAccessibleInterface* node = tree.Of(control);
        QVERIFY2(node, "not in the tree");
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    // Qt on Linux would speak a drop-down list's selected item as its name.
    void dropDownListsSpeakTheirNameAndTheSelectedItem_data() {
        // The labels are compared as an ordered list, so for the month the buddy label must come
        // before the group.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        // What a reader offers as labels beside the name: a buddy label, a group.
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("month, with a buddy label in a group")
            << "ComboBoxMonth"
            << "Month" << QStringList{"Label1", "GroupBox1"};
        QTest::newRow("start sign, with its caption")
            << "ComboBoxStartSign"
            << "Start Orvanel From" << QStringList{"Label4"};
    }
    void dropDownListsSpeakTheirNameAndTheSelectedItem() {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(QStringList, labels);
        auto* box = FindChildByName<QComboBox>(FormZodiac, list);
        QVERIFY(box);
        const int start = box->currentIndex();
        // QVERIFY and QCOMPARE return from the function when they fail, so the selection is
        // restored by a guard that runs on each way out.
        const auto restore = qScopeGuard([&] { box->setCurrentIndex(start); });
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::ComboBox);
        // The name is read only after another item is selected, so a name that followed the
        // selection would differ from the expected label. The item's text must appear as the value
        // instead.
        box->setCurrentIndex(4);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Value), box->itemText(4));
        // The list of items is the box's one child and is present while the box is still closed,
        // so a reader can go through the items without opening it.
        QCOMPARE(node->childCount(), 1);
        QAccessibleInterface* items = node->child(0);
        QVERIFY(items);
        QCOMPARE(items->role(), QAccessible::List);
        QCOMPARE(items->text(QAccessible::Name), name);
        QCOMPARE(items->childCount(), box->count());
        QCOMPARE(items->child(box->count() - 1)->text(QAccessible::Name),
                 box->itemText(box->count() - 1));
        QCOMPARE(node->indexOfChild(items), 0);

        QStringList labelledBy;
        // Each relation pairs an interface with its kind; asking for Label yields the objects that
        // label this box, which are then identified by object name.
        for (const auto& [label, relation] : node->relations(QAccessible::Label)) {
            labelledBy.append(label->object()->objectName());
        }
        QCOMPARE(labelledBy, labels);

        QAccessibleActionInterface* actions = node->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        // The same action opens the list and, done again, closes it. Both changes are polled for
        // because the popup may appear and vanish with a delay, and the selection must come
        // through unchanged at index 4.
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(box->view()->isVisible());
        QVERIFY(node->state().expanded);
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentIndex(), 4);
    }

    void linksSpeakAsLinksAndFollowOnPress_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("web site") << "HyperlinkLabel1";
        QTest::newRow("mail") << "HyperlinkLabel2";
    }
    void linksSpeakAsLinksAndFollowOnPress() {
        QFETCH(QString, link);
        auto* label = FindChildByName<THyperlinkLabel>(FormAbout, link);
        QVERIFY(label);
        // The tree is a temporary that is gone after this line. The interface stays valid because
        // Qt's accessibility cache holds it for as long as the label lives.
        QAccessibleInterface* node = TAccessibleTree(FormAbout).Of(label);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::Link);
        QVERIFY(!label->Caption().isEmpty());
        QCOMPARE(node->text(QAccessible::Name), label->Caption());
        QCOMPARE(node->text(QAccessible::Description), label->URL());
        QVERIFY(node->state().linked);
        // The spy shows that the accessible press goes through the label's own Click signal,
        // exactly once, and the list of addresses that it opens the link exactly once too.
        QSignalSpy clicks(label, &THyperlinkLabel::Click);
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(FakeDesktop().OpenedUrls(), QStringList{label->URL()});
        QCOMPARE(clicks.count(), 1);
    }

    // A screen reader speaks a line's marks as its description; unmarked lines have none.
    void listLinesSpeakTheirMarks() {
        // Lists two majors from the start sign at index 3 with the default birth date. The row
        // numbers below depend on these inputs, and the line marked "now" depends on the tests'
        // fixed clock as well.
        ListWith(Input(3, TYearType::Valens, 2));
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(FormZodiac->ListBoxOrvanel);
        QVERIFY(list);
        // Finds the line by its text, because the children's positions in the accessible list need
        // not equal the model's rows. Of several lines with the same text the first one is used.
        const auto spoken = [list](int row) {
            for (int n = 0; n < list->childCount(); ++n) {
                QAccessibleInterface* line = list->child(n);
                if (line != nullptr &&
                    line->text(QAccessible::Name) ==
                        FormZodiac->ListBoxOrvanel->model()->index(row, 0).data()) {
                    return line->text(QAccessible::Description);
                }
            }
            // Must not be empty: otherwise a line that was not found would pass as one without
            // marks.
            return QString("(line not found)");
        };
        QCOMPARE(spoken(15), QString("peak; loosing of the bond"));
        QCOMPARE(spoken(12), QString("peak, tenth from Fortune"));
        QCOMPARE(spoken(3), QString("peak; now"));
        QCOMPARE(spoken(4), QString());
        // Triggering the action toggles the marks. It is triggered a second time below to check
        // that they come back, which also leaves them on for later tests, as ResetMainWindow does
        // not restore this option.
        FormZodiac->MarkPeaks1->trigger();
        QCOMPARE(spoken(15), QString());
        FormZodiac->MarkPeaks1->trigger();
        QCOMPARE(spoken(15), QString("peak; loosing of the bond"));
    }

    // The status line shows hints only under the pointer; a screen reader speaks
    // them where the focus is, and after the list's hint (which speaks of the mouse)
    // the keys that reach the level 3 and 4 periods.
    void hintsAreDescriptionsAndNeverTips_data() {
        // "part" is where the focus is and "control" is where the hint was set. They differ for a
        // spin edit, whose inner field has the focus while the hint belongs to the whole control.
        // "after" is the text that must follow the hint.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("after");
        QTest::newRow("edit") << "EditTime"
                              << "EditTime" << QString();
        QTest::newRow("spin edit's edit") << "SpinEditNumMajPeriods/Edit"
                                          << "SpinEditNumMajPeriods" << QString();
        // The added text starts with two spaces because it is compared as appended directly to the
        // hint.
        QTest::newRow("list") << "ListBoxOrvanel"
                              << "ListBoxOrvanel"
                              << "  From the keyboard: Up and Down select a period; Return or "
                                 "Ctrl+E lists its level 3 and 4 periods; Shift+F10 or the Menu "
                                 "key opens the menu of the selected period, whose List Sub "
                                 "Periods does the same.";
        QTest::newRow("button") << "BtnClearList"
                                << "BtnClearList" << QString();
    }
    void hintsAreDescriptionsAndNeverTips() {
        QFETCH(QString, part);
        QFETCH(QString, control);
        QFETCH(QString, after);
        const QObject* focused = PartAt(FormZodiac, part);
        const QObject* hinted = PartAt(FormZodiac, control);
        QVERIFY(focused);
        QVERIFY(hinted);
        // Without this check a control that had lost its hint would still pass in the rows where
        // "after" is empty, as both sides would be empty.
        QVERIFY(!HintOf(hinted).isEmpty());
        QAccessibleInterface* node = TAccessibleTree(FormZodiac).Of(focused);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Description), HintOf(hinted) + after);
        // The casts give the braced list a single element type; the three form classes would
        // otherwise not deduce one.
        for (QWidget* window :
             {static_cast<QWidget*>(FormZodiac), static_cast<QWidget*>(FormLevel3),
              static_cast<QWidget*>(FormAbout)}) {
            for (const QWidget* widget : window->findChildren<QWidget*>()) {
                // Hints kept as Qt tool tips or status tips would be shown by Qt on its own, so
                // both must stay empty on every child widget of these windows.
                QVERIFY2(widget->toolTip().isEmpty() && widget->statusTip().isEmpty(),
                         qPrintable(widget->objectName()));
            }
        }
    }
};

ORVANEL_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
