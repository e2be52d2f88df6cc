// The main window's description as the program opens it: every part with its name
// in its container, the designed captions and list items, the menus and their items
// in order with the Tools commands and their shortcuts, and the hints beside their
// controls with no tooltip or status tip.

#include "ZodiacTesting.h"

#include "controls/MenuItems.h"
#include "desktop/FontDialog.h"
#include "desktop/Hints.h"
#include "desktop/PrintDialog.h"
#include "support/ListText.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <tuple>

namespace {

// Keeps the order of the box, so comparing the result with a list checks the number, the wording
// and the position of the items at once. An empty box gives an empty list.
QStringList ItemTexts(const QComboBox* list) {
    QStringList texts;
    for (int index = 0; index < list->count(); ++index) {
        texts.append(list->itemText(index));
    }
    return texts;
}

} // namespace

// There is no init() here, so all tests share one window in the state the program opened it in.
// Several checks depend on that, such as the commands that are disabled while nothing is listed. A
// test added here must leave no listing, changed choice or hint behind.
class TestZodiacParts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before any _data slot, so those can already read members of FormZodiac
    // while they fill their tables.
    void initTestCase() { QVERIFY(StartProgramOnce()); }

    void everyPartCarriesItsNameInItsContainer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QObject*>("member");
        QTest::addColumn<QString>("container");
        const TFormZodiac& f = *FormZodiac;
        // Each entry pairs the expected object name with the form's member and the name of its
        // container. An empty container means that the parent is not checked. The members are
        // converted to QObject*, which needs their full class definitions and so the control
        // headers included above.
        const QList<std::tuple<const char*, QObject*, const char*>> parts = {
            {"GroupBox1", f.GroupBox1, ""},
            {"ComboBoxMonth", f.ComboBoxMonth, "GroupBox1"},
            {"Label1", f.Label1, "GroupBox1"},
            {"Label2", f.Label2, "GroupBox1"},
            {"Label3", f.Label3, "GroupBox1"},
            {"Label4", f.Label4, ""},
            {"ComboBoxStartSign", f.ComboBoxStartSign, ""},
            {"MainMenu1", f.MainMenu1, ""},
            {"BtnShowJulian", f.BtnShowJulian, "GroupBox1"},
            {"SpinEditDay", f.SpinEditDay, "GroupBox1"},
            {"SpinEditYear", f.SpinEditYear, "GroupBox1"},
            {"RadioGroupOrvanelType", f.RadioGroupOrvanelType, ""},
            {"BtnShowDate", f.BtnShowDate, "GroupBox1"},
            {"Label6", f.Label6, "GroupBox1"},
            {"EditJD", f.EditJD, "GroupBox1"},
            {"SpinEditNumMajPeriods", f.SpinEditNumMajPeriods, ""},
            {"Label5", f.Label5, ""},
            {"Panel1", f.Panel1, ""},
            {"BtnClearList", f.BtnClearList, "Panel1"},
            {"BtnCalculateOrvanel", f.BtnCalculateOrvanel, "Panel1"},
            {"BtnExit", f.BtnExit, "Panel1"},
            {"StatusBar1", f.StatusBar1, ""},
            {"FontDialog1", f.FontDialog1, ""},
            {"Label11", f.Label11, ""},
            {"EditName", f.EditName, ""},
            {"PrintDialog1", f.PrintDialog1, ""},
            {"ListBoxOrvanel", f.ListBoxOrvanel, ""},
            {"EditTime", f.EditTime, "GroupBox1"},
            {"Label12", f.Label12, "GroupBox1"},
            {"RGLooseBondType", f.RGLooseBondType, ""},
            {"RGDateStyle", f.RGDateStyle, ""},
            {"RGSignNames", f.RGSignNames, ""},
            {"PopupMenu1", f.PopupMenu1, ""}};
        for (const auto& [name, member, container] : parts) {
            // The types streamed into a row must match the columns in order, QString, QObject* and
            // QString, or Qt Test stops the run.
            QTest::newRow(name) << QString(name) << member << QString(container);
        }
    }

    void everyPartCarriesItsNameInItsContainer() {
        QFETCH(QString, name);
        QFETCH(QObject*, member);
        QFETCH(QString, container);
        QVERIFY(member != nullptr);
        // Looking the part up by name and comparing the pointers catches two members that were
        // swapped, which a check of the names alone would let pass.
        QCOMPARE(FindChildByName<QObject>(FormZodiac, name), member);
        if (!container.isEmpty()) {
            // Only the direct parent counts. A control moved into a further panel inside GroupBox1
            // would fail here.
            QCOMPARE(member->parent()->objectName(), container);
        }
    }

    void controlsShowTheirDesignedTexts_data() {
        QTest::addColumn<QObject*>("control");
        QTest::addColumn<QString>("text");
        const TFormZodiac& f = *FormZodiac;
        // The ampersands are part of the compared text. Each marks the letter used with Alt, so
        // "E&xit" answers to Alt+X, and moving one changes the keyboard access even though the
        // visible word stays the same.
        const QList<std::pair<QObject*, const char*>> texts = {
            {f.Label1, "&Month:"},
            {f.Label2, "&Day:"},
            {f.Label3, "&Year:"},
            {f.Label4, "Start Orvanel From:"},
            {f.Label5, "Number of Major Periods:"},
            {f.Label6, "&Julian Date:"},
            {f.Label11, "Name:"},
            {f.Label12, "Time:"},
            {f.BtnShowJulian, "&Show Julian"},
            {f.BtnShowDate, "Show &Date"},
            {f.BtnCalculateOrvanel, "&List Orvanel"},
            {f.BtnClearList, "&Clear List"},
            {f.BtnExit, "E&xit"},
            {f.GroupBox1, "Enter Date to Start Orvanel:"},
            {f.RadioGroupOrvanelType, "Select Orvanel Type:"},
            {f.RGLooseBondType, "Loose Bond In Major:"},
            {f.RGDateStyle, "List Dates:"},
            {f.RGSignNames, "Sign Names:"}};
        for (const auto& [control, text] : texts) {
            // Rows are named after the control's object name, so a failure names the control. The
            // pointer from qPrintable() is valid only until the end of this statement, which is
            // long enough because newRow() keeps its own copy.
            QTest::newRow(qPrintable(control->objectName())) << control << QString(text);
        }
    }

    void controlsShowTheirDesignedTexts() {
        QFETCH(QObject*, control);
        QFETCH(QString, text);
        // A group box keeps its caption in the property "title", labels and buttons keep theirs in
        // "text". Reading by property name spares a cast for each class. A missing property gives
        // an invalid QVariant, which turns into an empty string and fails the comparison.
        const QVariant shown = qobject_cast<QGroupBox*>(control) != nullptr
                                   ? control->property("title")
                                   : control->property("text");
        QCOMPARE(shown.toString(), text);
    }

    void listsOfferTheirItems() {
        const TFormZodiac& f = *FormZodiac;
        // The order matters beyond the display, since the boxes are set by index: 7 stands for
        // August here and 4 for Leo in the box of signs.
        QCOMPARE(ItemTexts(f.ComboBoxMonth),
                 QStringList({"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"}));
        QCOMPARE(ItemTexts(f.ComboBoxStartSign),
                 QStringList({"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                              "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"}));
        QVERIFY(!f.ComboBoxMonth->isEditable());
        QVERIFY(!f.ComboBoxStartSign->isEditable());
        // The position of an item is its ItemIndex(), the number by which the choice is read. For
        // the year type 0 is Modern, 1 Egyptian and 2 Valens, so a reordered group would change
        // the meaning of each choice.
        const QList<std::pair<TRadioGroup*, QStringList>> groups = {
            {f.RadioGroupOrvanelType,
             {"Modern (365 day year)", "Egyptian (360 day year)", "Valens (27 for Capricorn)"}},
            {f.RGLooseBondType, {"Never", "Always"}},
            {f.RGDateStyle, {"European", "American", "Scientific"}},
            {f.RGSignNames, {"Short", "Long"}}};
        for (const auto& [group, items] : groups) {
            // Has to come before the loop, which runs to the group's own count while indexing the
            // expected items. QCOMPARE leaves the test on a mismatch, so a group with too many
            // items never reads past the end of the list.
            QCOMPARE(group->Count(), items.size());
            for (int index = 0; index < group->Count(); ++index) {
                QCOMPARE(group->Item(index)->text(), items[index]);
            }
        }
        QCOMPARE(f.SpinEditDay->MinValue(), 1);
        QCOMPARE(f.SpinEditDay->MaxValue(), 31);
        QCOMPARE(f.SpinEditYear->MinValue(), -4712);
        QCOMPARE(f.SpinEditYear->MaxValue(), 10000);
        QCOMPARE(f.SpinEditNumMajPeriods->MinValue(), 1);
        // The same limit is written out in the hint of this field, which is compared further
        // below, so the two have to change together.
        QCOMPARE(f.SpinEditNumMajPeriods->MaxValue(), 200);
    }

    void menusHoldTheirItemsInOrder_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        // Each item is written as its object name, an equals sign and its caption, with "-" as the
        // caption of a separator. "N2=-" is thus the separator named N2.
        QTest::newRow("File1") << "File1"
                               << "&Orvanel"
                               << QStringList{"ListOrvanel1=&List Orvanel",
                                              "ClearList1=&Clear List",
                                              "N2=-",
                                              "Print1=&Print ...",
                                              "N1=-",
                                              "Exit1=E&xit"};
        QTest::newRow("Ed1") << "Ed1"
                             << "&Edit"
                             << QStringList{
                                    "Modern1=&Modern 365 Days", "Egyptian1=Egyp&tian 360 Days",
                                    "Valens1=&Valens 27 for Cap", "N3=-", "Font1=&Font ..."};
        QTest::newRow("View1") << "View1"
                               << "&View"
                               << QStringList{"ShortSignNames2=Shor&t Sign Names",
                                              "LongSignNames2=Lon&g Sign Names"};
        QTest::newRow("Help1") << "Help1"
                               << "&Help"
                               << QStringList{"Contents1=&Contents ...", "N4=-",
                                              "About1=&About ..."};
        QTest::newRow("PopupMenu1")
            << "PopupMenu1"
            << "" << QStringList{"ListSubPeriods1=&List Sub Periods", "N5=-", "Print2=&Print ..."};
    }

    void menusHoldTheirItemsInOrder() {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        auto* found = FindChildByName<QMenu>(FormZodiac, menu);
        QVERIFY(found);
        QCOMPARE(found->title(), title);
        QStringList shown;
        for (const QAction* item : found->actions()) {
            shown.append(item->objectName() + "=" + (item->isSeparator() ? "-" : item->text()));
            // The items of these five menus carry no shortcut. Those of the Tools menu do, and
            // they have a test of their own.
            QVERIFY(item->shortcut().isEmpty());
        }
        // Comparing whole lists makes a missing, an extra and a moved item fail alike.
        QCOMPARE(shown, items);
    }

    void menuBarShowsItsMenusInOrderWithToolsBeforeHelp() {
        QStringList titles;
        for (const QAction* menu : FormZodiac->MainMenu1->actions()) {
            // Every entry of the bar is expected to open a menu, since menu() returns null for a
            // plain command. The object names are collected, so a changed caption does not matter
            // here.
            titles.append(menu->menu()->objectName());
        }
        QCOMPARE(titles, QStringList({"File1", "Ed1", "View1", "Tools1", "Help1"}));
    }

    void toolsMenuHoldsItsCommandsWithTheirShortcuts() {
        auto* tools = FindChildByName<QMenu>(FormZodiac, "Tools1");
        QVERIFY(tools);
        QCOMPARE(tools->title(), QString("&Tools"));
        QStringList shown;
        for (const QAction* item : tools->actions()) {
            // The parts are object name, caption and shortcut. A command without a shortcut ends
            // in "=", and a separator, with neither caption nor shortcut, reads "N6==". toString()
            // uses the portable form by default, so the key names do not vary with platform or
            // language.
            shown.append(item->objectName() + "=" + item->text() + "=" +
                         item->shortcut().toString());
        }
        QCOMPARE(
            shown,
            QStringList({"StartFromChart1=Start from &Chart ...=Ctrl+K",
                         "Charts1=Chart C&ollection ...=Ctrl+O", "Timeline1=&Timeline ...=Ctrl+L",
                         "TimeLords1=Time &Lords ...=Ctrl+J",
                         "N6==", "MarkPeaks1=&Mark Peaks and Now=", "GoToNow1=Go to &Now=Ctrl+T",
                         "SubPeriodsOfLine1=List Sub Periods of This &Line=Ctrl+E",
                         "SaveListing1=Save Listing &As ...=Ctrl+S",
                         "PrintWithHeading1=Print with &Heading ...=Ctrl+P"}));
        for (const QAction* item :
             {FormZodiac->StartFromChart1, FormZodiac->Charts1, FormZodiac->Timeline1,
              FormZodiac->MarkPeaks1, FormZodiac->GoToNow1, FormZodiac->SubPeriodsOfLine1,
              FormZodiac->SaveListing1}) {
            QVERIFY2(!HintOf(item).isEmpty(), qPrintable(item->objectName()));
        }
        // The marks are on at start; nothing is listed to save yet.
        QVERIFY(FormZodiac->MarkPeaks1->isCheckable());
        QVERIFY(FormZodiac->MarkPeaks1->isChecked());
        QVERIFY(FormZodiac->GoToNow1->isEnabled());
        // This command and the two after it are expected to be disabled only because nothing has
        // been listed so far. A test that writes a listing earlier in this class would break these
        // checks.
        QVERIFY(!FormZodiac->SaveListing1->isEnabled());
        QVERIFY(!FormZodiac->Timeline1->isEnabled());
        QVERIFY(!FormZodiac->SubPeriodsOfLine1->isEnabled());
    }

    void hintsStandWithTheirControlsAndNoTooltipIsSet() {
        const TFormZodiac& f = *FormZodiac;
        QCOMPARE(HintOf(f.GroupBox1),
                 QString("Enter date for the beginning of the major periods.  The Julian date "
                         "controls can be used for the same purpose."));
        QCOMPARE(HintOf(f.SpinEditNumMajPeriods),
                 QString("Enter number of major periods you wish to calculate into the future.  "
                         "Maximum is 200."));
        QCOMPARE(HintOf(f.ListBoxOrvanel),
                 QString("Double click period selected to get level 3 & 4 subdivisions.  Right "
                         "click for other options."));
        QCOMPARE(HintOf(f.Egyptian1),
                 QString("Uses the 360 day year but not the 27 years/months for Capricorn"));
        // ComboBoxMonth lies inside GroupBox1, which has a hint, and must still give an empty one:
        // HintOf() reports a control's own hint and does not look at its container. The list type
        // is spelled out because the braces hold pointers to different classes, from which no
        // common type can be deduced.
        for (const QObject* silent : std::initializer_list<const QObject*>{
                 f.Label11, f.StatusBar1, f.ComboBoxMonth, f.ListOrvanel1, f.ListSubPeriods1}) {
            QVERIFY2(HintOf(silent).isEmpty(), qPrintable(silent->objectName()));
        }
        // findChildren() searches all levels, so this also covers the inner widgets that Qt
        // creates for its own controls. Such a widget may have no object name, and the failure
        // message is then empty.
        for (const QWidget* widget : FormZodiac->findChildren<QWidget*>()) {
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(widget->statusTip().isEmpty(), qPrintable(widget->objectName()));
        }
        for (const QAction* item : FormZodiac->findChildren<QAction*>()) {
            // Tooltips are left out for actions, because QAction::toolTip() falls back to the
            // caption when none was set and so would not be empty.
            QVERIFY2(item->statusTip().isEmpty(), qPrintable(item->objectName()));
        }
    }

    // A hint longer than the status line is cut off there: the window never grows
    // under the pointer as the user passes over a menu item.
    void aLongHintLeavesTheWindowItsWidth() {
        const int width = FormZodiac->width();
        // Four copies make the text far longer than usual. The test needs a command that has a
        // hint, because repeating an empty one would prove nothing. The Tools menu test makes sure
        // that this command has one.
        Application->SetHint(HintOf(FormZodiac->StartFromChart1).repeated(4));
        // Qt posts layout requests as events. Without handling them here the width would be
        // compared before the long text could have any effect.
        QCoreApplication::processEvents();
        QCOMPARE(FormZodiac->width(), width);
        // A window can keep its present width while its smallest allowed width has grown, so the
        // minimum is checked as well.
        QVERIFY(FormZodiac->minimumSizeHint().width() <= width);
        // Clears the line again, as no reset runs between the tests of this class.
        Application->SetHint(QString());
    }
};

ORVANEL_TEST_MAIN(TestZodiacParts)
#include "test_zodiac_parts.moc"
