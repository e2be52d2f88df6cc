// The main window as the program opens it: its parts and their names, captions,
// menus and hints, the start-up state on a fixed clock, the arrangement, the tab
// order, a start-up on an unreadable time, and the end of the program when the
// main window closes.

#include "ZodiacTesting.h"

#include "controls/MenuItems.h"
#include "desktop/FontDialog.h"
#include "desktop/Hints.h"
#include "desktop/PrintDialog.h"
#include "forms/ChartF.h"
#include "forms/ChartsF.h"
#include "forms/TimelineF.h"
#include "support/ListText.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSqlDatabase>
#include <QTimer>
#include <memory>
#include <tuple>

namespace {

QStringList ItemTexts(const QComboBox* list) {
    QStringList texts;
    for (int index = 0; index < list->count(); ++index) {
        texts.append(list->itemText(index));
    }
    return texts;
}

} // namespace

class TestZodiacStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }

    void focusStartsOnListOrvanelAtFirstActivation() {
        QCOMPARE(QApplication::focusWidget(), FormZodiac->BtnCalculateOrvanel);
    }

    void dropDownListsBuildTheirPopupsWhenFirstOpened() {
        for (QComboBox* list : {FormZodiac->ComboBoxMonth, FormZodiac->ComboBoxStartSign}) {
            QVERIFY2(list->findChild<QAbstractItemView*>() == nullptr,
                     qPrintable(list->objectName()));
            list->showPopup();
            const QAbstractItemView* view = list->findChild<QAbstractItemView*>();
            QVERIFY(view != nullptr && view == list->view());
            QTRY_VERIFY(view->isVisible());
            QCOMPARE(view->accessibleName(), list->accessibleName());
            list->hidePopup();
            QTRY_VERIFY(!view->isVisible());
        }
    }

    void windowOpensWithItsCaptionSizeFontAndPlace() {
        QCOMPARE(FormZodiac->objectName(), QString("FormZodiac"));
        QCOMPARE(FormZodiac->windowTitle(), QString("Zodiacal Orvanel 1.11"));
        QCOMPARE(Application->Title(), QString("Zodiacal Orvanel 1.1"));
        QCOMPARE(Application->HelpFile(), QString("C:\\Orvanel32\\Orvanel.hlp"));
        QCOMPARE(Application->MainForm(), FormZodiac);
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(FormZodiac->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // The shell finds the launcher, and so the icon, by the desktop file's name.
        QCOMPARE(QGuiApplication::desktopFileName(), QString("zodiacal-orvanel"));
        // The designed 640 x 480, wider only where the substitute font needs room
        // for the longest listing line.
        QCOMPARE(FormZodiac->frameGeometry().height(), 480);
        QVERIFY(FormZodiac->frameGeometry().width() >= 640);
        QVERIFY(
            ShowsWhole(*FormZodiac->ListBoxOrvanel, "Sagittarius major and sub begin 12/31/-4712"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(FormZodiac->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(FormZodiac->frameGeometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(FormZodiac->font().family(), QString("MS Sans Serif"));
        QCOMPARE(FormZodiac->font().pixelSize(), 11);
        QCOMPARE(FormZodiac->ListBoxOrvanel->font().family(), QString("MS Sans Serif"));
        QCOMPARE(FormZodiac->ListBoxOrvanel->font().pixelSize(), 13);
        QVERIFY(FormZodiac->ListBoxOrvanel->uniformItemSizes());
    }

    void startUpStateShowsNowAndItsJulianDay() {
        const TFormZodiac& form = *FormZodiac;
        QCOMPARE(form.SpinEditYear->Value(), 2024);
        QCOMPARE(form.ComboBoxMonth->currentText(), QString("June"));
        QCOMPARE(form.SpinEditDay->Value(), 15);
        QCOMPARE(form.EditTime->text(), QString("12:34:56"));
        QCOMPARE(form.EditJD->text(), QString("2460477.02425926"));
        QCOMPARE(form.ComboBoxStartSign->currentText(), QString("Aries"));
        QCOMPARE(form.RadioGroupOrvanelType->ItemIndex(), 2);
        QCOMPARE(form.RGLooseBondType->ItemIndex(), 1);
        QCOMPARE(form.RGDateStyle->ItemIndex(), 1);
        QCOMPARE(form.RGSignNames->ItemIndex(), 1);
        QCOMPARE(form.SpinEditNumMajPeriods->Value(), 6);
        QCOMPARE(form.EditName->text(), QString("Time Lords"));
        QCOMPARE(form.EditName->maxLength(), 50);
        QCOMPARE(Lines(form.ListBoxOrvanel), QStringList{"Major and Sub Period Releasings:"});
        QCOMPARE(StatusLineText(), QString());
    }

    void startUpEnablesOnlyTheListingCommandsAndMarksTheDefaults() {
        const TFormZodiac& form = *FormZodiac;
        QVERIFY(form.BtnCalculateOrvanel->isEnabled());
        QVERIFY(form.ListOrvanel1->isEnabled());
        for (const QObject* command : std::initializer_list<const QObject*>{
                 form.BtnClearList, form.ClearList1, form.ListSubPeriods1, form.Print1,
                 form.Print2}) {
            QVERIFY2(!command->property("enabled").toBool(), qPrintable(command->objectName()));
        }
        QVERIFY(!form.Modern1->isChecked());
        QVERIFY(!form.Egyptian1->isChecked());
        QVERIFY(form.Valens1->isChecked());
        QVERIFY(!form.ShortSignNames2->isChecked());
        QVERIFY(form.LongSignNames2->isChecked());
    }

    void everyPartCarriesItsNameInItsContainer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QObject*>("member");
        QTest::addColumn<QString>("container");
        const TFormZodiac& f = *FormZodiac;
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
            QTest::newRow(name) << QString(name) << member << QString(container);
        }
    }

    void everyPartCarriesItsNameInItsContainer() {
        QFETCH(QString, name);
        QFETCH(QObject*, member);
        QFETCH(QString, container);
        QVERIFY(member != nullptr);
        QCOMPARE(FindChildByName<QObject>(FormZodiac, name), member);
        if (!container.isEmpty()) {
            QCOMPARE(member->parent()->objectName(), container);
        }
    }

    void controlsShowTheirDesignedTexts_data() {
        QTest::addColumn<QObject*>("control");
        QTest::addColumn<QString>("text");
        const TFormZodiac& f = *FormZodiac;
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
            QTest::newRow(qPrintable(control->objectName())) << control << QString(text);
        }
    }

    void controlsShowTheirDesignedTexts() {
        QFETCH(QObject*, control);
        QFETCH(QString, text);
        const QVariant shown = qobject_cast<QGroupBox*>(control) != nullptr
                                   ? control->property("title")
                                   : control->property("text");
        QCOMPARE(shown.toString(), text);
    }

    void listsOfferTheirItems() {
        const TFormZodiac& f = *FormZodiac;
        QCOMPARE(ItemTexts(f.ComboBoxMonth),
                 QStringList({"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"}));
        QCOMPARE(ItemTexts(f.ComboBoxStartSign),
                 QStringList({"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                              "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"}));
        QVERIFY(!f.ComboBoxMonth->isEditable());
        QVERIFY(!f.ComboBoxStartSign->isEditable());
        const QList<std::pair<TRadioGroup*, QStringList>> groups = {
            {f.RadioGroupOrvanelType,
             {"Modern (365 day year)", "Egyptian (360 day year)", "Valens (27 for Capricorn)"}},
            {f.RGLooseBondType, {"Never", "Always"}},
            {f.RGDateStyle, {"European", "American", "Scientific"}},
            {f.RGSignNames, {"Short", "Long"}}};
        for (const auto& [group, items] : groups) {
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
        QCOMPARE(f.SpinEditNumMajPeriods->MaxValue(), 200);
    }

    void menusHoldTheirItemsInOrder_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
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
            QVERIFY(item->shortcut().isEmpty());
        }
        QCOMPARE(shown, items);
    }

    void menuBarShowsItsMenusInOrderWithToolsBeforeHelp() {
        QStringList titles;
        for (const QAction* menu : FormZodiac->MainMenu1->actions()) {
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
            shown.append(item->objectName() + "=" + item->text() + "=" +
                         item->shortcut().toString());
        }
        QCOMPARE(
            shown,
            QStringList({"StartFromChart1=Start from &Chart ...=Ctrl+K",
                         "Charts1=Chart C&ollection ...=Ctrl+O", "Timeline1=&Timeline ...=Ctrl+L",
                         "N6==", "MarkPeaks1=&Mark Peaks and Now=", "GoToNow1=Go to &Now=Ctrl+T",
                         "SaveListing1=Save Listing &As ...=Ctrl+S"}));
        for (const QAction* item :
             {FormZodiac->StartFromChart1, FormZodiac->Charts1, FormZodiac->Timeline1,
              FormZodiac->MarkPeaks1, FormZodiac->GoToNow1, FormZodiac->SaveListing1}) {
            QVERIFY2(!HintOf(item).isEmpty(), qPrintable(item->objectName()));
        }
        // The marks are on at start; nothing is listed to save yet.
        QVERIFY(FormZodiac->MarkPeaks1->isCheckable());
        QVERIFY(FormZodiac->MarkPeaks1->isChecked());
        QVERIFY(FormZodiac->GoToNow1->isEnabled());
        QVERIFY(!FormZodiac->SaveListing1->isEnabled());
        QVERIFY(!FormZodiac->Timeline1->isEnabled());
    }

    void theChartAndTimelineWindowsAreNotCreatedAtStartUp() {
        QCOMPARE(FormChart, nullptr);
        QCOMPARE(FormTimeline, nullptr);
        // Nor the collection's window, nor any connection to its database.
        QCOMPARE(FormCharts, nullptr);
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QCOMPARE(Application->Forms().size(), std::size_t{3});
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
        for (const QObject* silent : std::initializer_list<const QObject*>{
                 f.Label11, f.StatusBar1, f.ComboBoxMonth, f.ListOrvanel1, f.ListSubPeriods1}) {
            QVERIFY2(HintOf(silent).isEmpty(), qPrintable(silent->objectName()));
        }
        for (const QWidget* widget : FormZodiac->findChildren<QWidget*>()) {
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(widget->statusTip().isEmpty(), qPrintable(widget->objectName()));
        }
        for (const QAction* item : FormZodiac->findChildren<QAction*>()) {
            QVERIFY2(item->statusTip().isEmpty(), qPrintable(item->objectName()));
        }
    }

    void inputsStandLeftOfTheListAndNothingIsClipped() {
        const TFormZodiac& f = *FormZodiac;
        const QRect list = f.ListBoxOrvanel->geometry();
        QCOMPARE(list.top(), 0);
        QCOMPARE(list.bottom(), f.centralWidget()->height() - 1);
        QCOMPARE(list.right(), f.centralWidget()->width() - 1);
        QVERIFY(f.GroupBox1->width() >= 305 - 8);
        for (const QWidget* input : std::initializer_list<const QWidget*>{
                 f.EditName, f.GroupBox1, f.RadioGroupOrvanelType, f.RGSignNames,
                 f.SpinEditNumMajPeriods, f.Panel1}) {
            const QRect inList = QRect(input->mapTo(f.centralWidget(), QPoint()), input->size());
            QVERIFY2(inList.right() < list.left(), qPrintable(input->objectName()));
        }
        QVERIFY(f.GroupBox1->geometry().bottom() < f.RadioGroupOrvanelType->geometry().top());
        QVERIFY(f.RGDateStyle->geometry().bottom() < f.Panel1->geometry().top());
        for (const QWidget* widget : FormZodiac->findChildren<QWidget*>()) {
            const bool captioned = qobject_cast<const QLabel*>(widget) != nullptr ||
                                   qobject_cast<const QPushButton*>(widget) != nullptr ||
                                   qobject_cast<const QRadioButton*>(widget) != nullptr ||
                                   qobject_cast<const QGroupBox*>(widget) != nullptr ||
                                   qobject_cast<const QComboBox*>(widget) != nullptr ||
                                   qobject_cast<const TSpinEdit*>(widget) != nullptr;
            if (!captioned || !widget->isVisibleTo(FormZodiac)) {
                continue;
            }
            const QSize needed = widget->minimumSizeHint();
            QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height(),
                     qPrintable(widget->objectName()));
        }
    }

    void tabRunsThroughTheControlsInTheDesignedOrder() {
        const QStringList order = {"BtnCalculateOrvanel",
                                   "BtnClearList",
                                   "BtnExit",
                                   "EditName",
                                   "ComboBoxMonth",
                                   "SpinEditDay",
                                   "SpinEditYear",
                                   "EditTime",
                                   "EditJD",
                                   "BtnShowJulian",
                                   "BtnShowDate",
                                   "RadioGroupOrvanelType",
                                   "RGLooseBondType",
                                   "RGDateStyle",
                                   "RGSignNames",
                                   "ComboBoxStartSign",
                                   "SpinEditNumMajPeriods",
                                   "ListBoxOrvanel"};
        // Disabled controls take no focus; the whole order needs every control enabled.
        FormZodiac->BtnClearList->setEnabled(true);
        FormZodiac->BtnCalculateOrvanel->setFocus(Qt::TabFocusReason);
        const QStringList visited = TabThrough(order);
        FormZodiac->BtnClearList->setEnabled(false);
        QCOMPARE(visited, order + QStringList{order.front()});
    }

    void startUpWithAnUnreadableTimeKeepsTheJulianDayEmptyAndTheHintsAway() {
        const TFormatSettings saved = FormatSettings();
        const std::function<void()> savedHintHandler = Application->OnHint;
        const auto restore = qScopeGuard([&] {
            FormatSettings() = saved;
            Application->OnHint = savedHintHandler;
        });
        int sentinelCalls = 0;
        Application->OnHint = [&sentinelCalls] { ++sentinelCalls; };
        // A time format whose text StrToTime cannot read back.
        FormatSettings().LongTimeFormat = "'at' h:nn";
        FakeDesktop().Reset();
        auto form = std::make_unique<TFormZodiac>();
        RunHandler([&form] { form->FormCreate(); });
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("'at 12:34' is not a valid time."));
        QCOMPARE(form->EditTime->text(), QString("at 12:34"));
        QCOMPARE(form->EditJD->text(), QString());
        form.reset();
        // Neither the failed start nor the window's end touched the hint handler.
        Application->OnHint();
        QCOMPARE(sentinelCalls, 1);
    }

    // Last: the message loop does not run again after it has ended.
    void closingTheMainWindowEndsTheProgramWhileTheSubWindowIsShown() {
        FormLevel3->ShowForm();
        QVERIFY(MessageLoopEndsBy([] { FormZodiac->close(); }));
        QVERIFY(!FormZodiac->isVisible());
        QVERIFY(FormLevel3->isVisible());
    }
};

ORVANEL_TEST_MAIN(TestZodiacStartup)
#include "test_zodiac_startup.moc"
