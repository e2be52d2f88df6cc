// The main window as the program opens it: its caption, size, font and place, the
// start-up state on a fixed clock, the first focus, the windows start-up does not
// make, the arrangement, the tab order, a start-up on an unreadable time, and the
// end of the program when the main window closes. Its parts, texts, menus and hints
// are in test_zodiac_parts.cpp.

#include "ZodiacTesting.h"

#include "appearance/ProgramIcon.h"
#include "controls/MenuItems.h"
#include "desktop/FontDialog.h"
#include "desktop/Hints.h"
#include "desktop/PrintDialog.h"
#include "forms/ChartF.h"
#include "forms/CollectionF.h"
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

// Starts the program once and then checks the one main window it opened, FormZodiac, which the
// tests share with the other global windows. Qt Test runs the slots in the order they are
// declared, and that order matters: the first focus and the painted icon are checked while the
// window is fresh, and the test that ends the message loop comes last. A test that changes shared
// settings puts them back. The start-up on an unreadable time builds a second form of its own, so
// FormZodiac's fields stay as they were.
class TestZodiacStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }

    // Nothing before this test may move the focus, as the tab test further down does; after that,
    // the check would no longer tell where start-up put it.
    void focusStartsOnListOrvanelAtFirstActivation() {
        QCOMPARE(QApplication::focusWidget(), FormZodiac->BtnCalculateOrvanel);
    }

    // The window is first shown with the icon's two hand-tuned images; once it is on
    // the screen, the program's windows have the icon in every size.
    void iconTakesEverySizeOnceTheWindowIsPainted() {
        // The full icon is not there from the first moment, so the check keeps the program idling
        // until the application icon offers the sizes of a freshly built one.
        QVERIFY(RunIdleUntil([] {
            return QApplication::windowIcon().availableSizes() == ProgramIcon().availableSizes();
        }));
        // Copies of a QIcon share one cache key, so equal keys show that the form uses the
        // application's icon and not a second icon of the same sizes.
        QCOMPARE(FormZodiac->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    void dropDownListsBuildTheirPopupsWhenFirstOpened() {
        for (QComboBox* list : {FormZodiac->ComboBoxMonth, FormZodiac->ComboBoxStartSign}) {
            // A combo box makes its popup view on first use, and calling view() is itself such a
            // use. The test therefore searches with findChild before opening the list and calls
            // view() only afterwards.
            QVERIFY2(list->findChild<QAbstractItemView*>() == nullptr,
                     qPrintable(list->objectName()));
            list->showPopup();
            const QAbstractItemView* view = list->findChild<QAbstractItemView*>();
            QVERIFY(view != nullptr && view == list->view());
            // Opening and closing may take a few turns of the event loop, so both are polled
            // rather than checked at once.
            QTRY_VERIFY(view->isVisible());
            QCOMPARE(view->accessibleName(), list->accessibleName());
            list->hidePopup();
            QTRY_VERIFY(!view->isVisible());
        }
    }

    void windowOpensWithItsCaptionSizeFontAndPlace() {
        QCOMPARE(FormZodiac->objectName(), QString("FormZodiac"));
        // The caption ends in 1.11 and the application title in 1.1; they are two separate texts,
        // each held to its own value.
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
        // QRect::center() drops half pixels, so a centred window may still differ by one when one
        // size is even and the other odd.
        QVERIFY(qAbs(FormZodiac->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(FormZodiac->frameGeometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(FormZodiac->font().family(), QString("MS Sans Serif"));
        // pixelSize() is -1 for a font set in points, so this also holds the form to a size in
        // pixels. The list has its own, larger size.
        QCOMPARE(FormZodiac->font().pixelSize(), 11);
        QCOMPARE(FormZodiac->ListBoxOrvanel->font().family(), QString("MS Sans Serif"));
        QCOMPARE(FormZodiac->ListBoxOrvanel->font().pixelSize(), 13);
        // With uniform item sizes the view measures one line and uses the result for all, so every
        // line of the listing must have the same height.
        QVERIFY(FormZodiac->ListBoxOrvanel->uniformItemSizes());
    }

    void startUpStateShowsNowAndItsJulianDay() {
        const TFormZodiac& form = *FormZodiac;
        QCOMPARE(form.SpinEditYear->Value(), 2024);
        QCOMPARE(form.ComboBoxMonth->currentText(), QString("June"));
        QCOMPARE(form.SpinEditDay->Value(), 15);
        QCOMPARE(form.EditTime->text(), QString("12:34:56"));
        // Julian Days begin at noon: 15 June 2024 at 12:00 is 2460477.0, and the 34 minutes 56
        // seconds after it are 2096 / 86400 = 0.02425926 of a day.
        QCOMPARE(form.EditJD->text(), QString("2460477.02425926"));
        QCOMPARE(form.ComboBoxStartSign->currentText(), QString("Aries"));
        // Indexes count from 0 and agree with the menu marks in the next test: 2 here goes with
        // Valens1, and 1 in RGSignNames with LongSignNames2.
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
        // These stay off although the list already holds its heading line, so they cannot depend
        // on the list merely having text. A button and menu commands share only QObject as a base,
        // hence the enabled property instead of a method.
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

    void theChartAndTimelineWindowsAreNotCreatedAtStartUp() {
        QCOMPARE(ChartWindow(), nullptr);
        QCOMPARE(TimelineWindow(), nullptr);
        // Nor the collection's window, nor any connection to its database.
        QCOMPARE(CollectionWindow(), nullptr);
        // A connection is listed by name as soon as it is added, open or not, so an empty list
        // means that start-up did not even register one.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        // The total also catches a further window that is not named above. QCOMPARE wants the same
        // type on both sides, hence std::size_t.
        QCOMPARE(Application->Forms().size(), std::size_t{3});
    }

    void inputsStandLeftOfTheListAndNothingIsClipped() {
        const TFormZodiac& f = *FormZodiac;
        const QRect list = f.ListBoxOrvanel->geometry();
        QCOMPARE(list.top(), 0);
        // bottom() and right() of a QRect are the last pixels inside it, so a list that reaches
        // the edge ends at the height or width less 1.
        QCOMPARE(list.bottom(), f.centralWidget()->height() - 1);
        QCOMPARE(list.right(), f.centralWidget()->width() - 1);
        QVERIFY(f.GroupBox1->width() >= 305 - 8);
        for (const QWidget* input : std::initializer_list<const QWidget*>{
                 f.EditName, f.GroupBox1, f.RadioGroupOrvanelType, f.RGSignNames,
                 f.SpinEditNumMajPeriods, f.Panel1}) {
            // An input may sit inside another container, where geometry() is relative to that
            // parent; mapTo brings each into the central widget's coordinates, in which the list
            // is measured.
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
            // isVisibleTo asks whether the widget would show together with the form, so hidden
            // widgets are skipped whatever the state of the form itself.
            if (!captioned || !widget->isVisibleTo(FormZodiac)) {
                continue;
            }
            // The hint follows the text and the current font, so a longer caption or a wider font
            // fails here instead of being cut off on the screen.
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
        // This comes before the comparison because a failing QCOMPARE returns at once and would
        // leave the button enabled for the tests that follow.
        FormZodiac->BtnClearList->setEnabled(false);
        // 19 names are expected for 18 controls: the last one shows that Tab goes from the list
        // back to the first button.
        QCOMPARE(visited, order + QStringList{order.front()});
    }

    void startUpWithAnUnreadableTimeKeepsTheJulianDayEmptyAndTheHintsAway() {
        const TFormatSettings saved = FormatSettings();
        const std::function<void()> savedHintHandler = Application->OnHint;
        // A failing check returns from the middle of the test, so a guard puts the shared format
        // settings and the hint handler back on every way out.
        const auto restore = qScopeGuard([&] {
            FormatSettings() = saved;
            Application->OnHint = savedHintHandler;
        });
        int sentinelCalls = 0;
        Application->OnHint = [&sentinelCalls] { ++sentinelCalls; };
        // A time format whose text StrToTime cannot read back.
        FormatSettings().LongTimeFormat = "'at' h:nn";
        // Earlier messages are dropped so that the count of one below covers this start alone.
        FakeDesktop().Reset();
        auto form = std::make_unique<TFormZodiac>();
        RunHandler([&form] { form->FormCreate(); });
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("'at 12:34' is not a valid time."));
        // The time field is filled before its text is read back, so it keeps "at 12:34" while the
        // Julian Day stays empty.
        QCOMPARE(form->EditTime->text(), QString("at 12:34"));
        QCOMPARE(form->EditJD->text(), QString());
        // The form is destroyed here and not at the end of the scope, so that the handler is
        // tested after its destructor has run too.
        form.reset();
        // Neither the failed start nor the window's end touched the hint handler.
        Application->OnHint();
        // One call must give one count: 0 would mean that another handler had taken its place, and
        // 2 or more that this one had already been called.
        QCOMPARE(sentinelCalls, 1);
    }

    // Last: the message loop does not run again after it has ended.
    void closingTheMainWindowEndsTheProgramWhileTheSubWindowIsShown() {
        // Qt by default ends a program when its last window closes. With this second window still
        // open, the loop has to end because the main window closed.
        FormLevel3->ShowForm();
        QVERIFY(MessageLoopEndsBy([] { FormZodiac->close(); }));
        QVERIFY(!FormZodiac->isVisible());
        QVERIFY(FormLevel3->isVisible());
    }
};

ORVANEL_TEST_MAIN(TestZodiacStartup)
#include "test_zodiac_startup.moc"
