// The option commands of the main window and their calling order (menu handler,
// radio group change, one relisting), the marks, the status line hints, the
// font of both lists, help, printing, the about window and Exit.

#include "ZodiacTesting.h"

#include "forms/AboutF.h"
#include "support/PdfText.h"

#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Two rows of the status line test expect this text for parts inside the group box, a label and a
// spin field, so the hint there must come from the box around them. The double space after the
// first full stop belongs to the compared text.
const QString GroupBoxHint = "Enter date for the beginning of the major periods.  The Julian date "
                             "controls can be used for the same purpose.";

// Lets the message loop wait once, so that its idle step runs.
void RunIdleStep() {
    QEventLoop loop;
    // The timer has to be set before exec(), which blocks until quit() is called. Once pending
    // events are handled the loop sleeps for the rest of the 30 ms, and without the timer it would
    // never return.
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
}

// Exactly one Edit mark, matching the year type, and one View mark, matching the
// sign names.
bool MarksMatchTheGroups() {
    const TFormZodiac& f = *FormZodiac;
    const int yearType = f.RadioGroupOrvanelType->ItemIndex();
    const int names = f.RGSignNames->ItemIndex();
    // Each term compares two truth values, so a mark too many fails just like a missing one. With
    // year type 2, for example, Valens1 must be checked while Modern1 and Egyptian1 must both be
    // clear.
    return f.Modern1->isChecked() == (yearType == 0) &&
           f.Egyptian1->isChecked() == (yearType == 1) &&
           f.Valens1->isChecked() == (yearType == 2) &&
           f.ShortSignNames2->isChecked() == (names == 0) &&
           f.LongSignNames2->isChecked() == (names == 1);
}

// Counts the listings written from now on: each one starts by emptying the list.
class TListingCounter {
public:
    // Counting starts at construction, so a test that needs a listing as preparation creates the
    // counter after it. Every reset of the model counts, whatever caused it, and the spy stays
    // tied to the model the list box has at this moment.
    TListingCounter()
        : FSpy(FormZodiac->ListBoxOrvanel->model(), &QAbstractItemModel::modelReset) {}
    // The total is never set back. A test with two steps therefore expects 1 after the first and 2
    // after the second.
    qsizetype Count() const { return FSpy.count(); }

private:
    QSignalSpy FSpy;
};

// Sends a press and release to the middle of the radio button instead of setting the group's
// index, so the change reaches the program the way a user's click does.
void ClickRadioItem(TRadioGroup* group, int index) {
    QTest::mouseClick(group->Item(index), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() before each test
// and each data row. The tests lean on the state they find after it: year type Valens, long sign
// names, dates written month first and a start on 1/1/2000. A slot ending in _data fills the table
// for the slot of the same name.
class TestZodiacOptions : public QObject {
    Q_OBJECT

private slots:
    // When this check fails Qt Test runs none of the tests, which all reach through FormZodiac.
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetMainWindow()); }

    void choosingTheYearTypeInForceWritesNothing() {
        const TListingCounter listings;
        // Triggering a checkable QAction that belongs to no exclusive group switches it off. The
        // mark could thus vanish while the radio group still stands at Valens, which is why it is
        // checked again after the trigger.
        QVERIFY(TriggerAction(FormZodiac, "Valens1"));
        QCOMPARE(listings.Count(), 0);
        QVERIFY(FormZodiac->Valens1->isChecked());
        QVERIFY(MarksMatchTheGroups());
    }

    void yearTypeFromTheMenuMovesTheMarkAndListsOnce_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("yearType");
        QTest::addColumn<QString>("taurusLine");
        // Both dates follow from the start on 1/1/2000. 3/26/2001 is 450 days later (366 in the
        // leap year, then 84), which is fifteen twelfths of 360 days. 4/2/2001 is 457 days later,
        // about the same share of a 365 day year. Valens has no row because it is already in force
        // and would list nothing.
        QTest::newRow("Modern") << "Modern1" << 0 << "        Taurus sub begins 4/2/2001";
        QTest::newRow("Egyptian") << "Egyptian1" << 1 << "        Taurus sub begins 3/26/2001";
    }

    void yearTypeFromTheMenuMovesTheMarkAndListsOnce() {
        QFETCH(QString, item);
        QFETCH(int, yearType);
        QFETCH(QString, taurusLine);
        const TListingCounter listings;
        QVERIFY(TriggerAction(FormZodiac, item));
        // The menu command also moves the radio group, and a change of that group lists by itself.
        // A count of 2 would mean that both the handler and the group change had written a
        // listing.
        QCOMPARE(listings.Count(), 1);
        QCOMPARE(FormZodiac->RadioGroupOrvanelType->ItemIndex(), yearType);
        QVERIFY(MarksMatchTheGroups());
        // Three heading lines come first, so index 3 holds the opening Aries line and index 4 the
        // first sub period after it, the earliest line whose date depends on the length of the
        // year.
        QCOMPARE(Lines(FormZodiac->ListBoxOrvanel)[4], taurusLine);
        QVERIFY(!FormZodiac->BtnCalculateOrvanel->isEnabled());
    }

    void yearTypeFromTheRadioGroupSetsTheMarksAndRelists() {
        const TListingCounter listings;
        ClickRadioItem(FormZodiac->RadioGroupOrvanelType, 0);
        QCOMPARE(listings.Count(), 1);
        QVERIFY(FormZodiac->Modern1->isChecked());
        QVERIFY(MarksMatchTheGroups());
        // Goes back by the other route, to show that a choice made in the radio group leaves the
        // menu commands working and the marks in step.
        QVERIFY(TriggerAction(FormZodiac, "Valens1"));
        QCOMPARE(listings.Count(), 2);
        QVERIFY(MarksMatchTheGroups());
    }

    void aDisplayOptionRelistsWhileListOrvanelIsDisabled_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("date style") << "RGDateStyle" << 2 << "Aries major and sub begin 2000/1/1";
        QTest::newRow("sign names") << "RGSignNames" << 0 << "Ar major and sub begin 1/1/2000";
        // The first line reads the same for each year type, since the start date does not depend
        // on the year's length. In this row the proof of a relisting is the count, not the text.
        QTest::newRow("year type")
            << "RadioGroupOrvanelType" << 1 << "Aries major and sub begin 1/1/2000";
    }

    void aDisplayOptionRelistsWhileListOrvanelIsDisabled() {
        QFETCH(QString, group);
        QFETCH(int, index);
        QFETCH(QString, firstLine);
        ListWith(TListingInput());
        QVERIFY(!FormZodiac->ListOrvanel1->isEnabled());
        // Index 0 is Aries, the sign every expected first line begins with. The relisting reads
        // the box afresh, so the choice takes effect with the click below.
        FormZodiac->ComboBoxStartSign->setCurrentIndex(0);
        // Created after ListWith(), whose own listing must not be counted.
        const TListingCounter listings;
        ClickRadioItem(FindChildByName<TRadioGroup>(FormZodiac, group), index);
        QCOMPARE(listings.Count(), 1);
        QCOMPARE(Lines(FormZodiac->ListBoxOrvanel)[3], firstLine);
        QVERIFY(MarksMatchTheGroups());
    }

    void aRelistingAfterClearListRebuildsTheList() {
        ListWith(TListingInput());
        QTest::mouseClick(FormZodiac->BtnClearList, Qt::LeftButton);
        QCOMPARE(LineCount(*FormZodiac->ListBoxOrvanel), 0);
        // The click must change the selection, because a click on the item already selected lists
        // nothing. For 1/1/2000 day first and month first look alike, so the expected line shows
        // only that the list was rebuilt from empty.
        ClickRadioItem(FormZodiac->RGDateStyle, 0);
        QCOMPARE(Lines(FormZodiac->ListBoxOrvanel)[3],
                 QString("Aries major and sub begin 1/1/2000"));
        QVERIFY(FormZodiac->BtnClearList->isEnabled());
    }

    void clickingTheSelectedRadioItemDoesNothing_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("year type") << "RadioGroupOrvanelType";
        QTest::newRow("date style") << "RGDateStyle";
        QTest::newRow("sign names") << "RGSignNames";
    }

    void clickingTheSelectedRadioItemDoesNothing() {
        QFETCH(QString, group);
        auto* radioGroup = FindChildByName<TRadioGroup>(FormZodiac, group);
        QVERIFY(radioGroup);
        const TListingCounter listings;
        // Clicks whatever item is selected at the moment, so the test does not depend on the
        // starting choice. A handler tied to the click instead of to a change of index would show
        // up here as a listing.
        ClickRadioItem(radioGroup, radioGroup->ItemIndex());
        QCOMPARE(listings.Count(), 0);
        QVERIFY(MarksMatchTheGroups());
    }

    void longSignNamesFromTheMenuAtStartChangesNothing() {
        const TListingCounter listings;
        QVERIFY(TriggerAction(FormZodiac, "LongSignNames2"));
        QCOMPARE(listings.Count(), 0);
        QVERIFY(FormZodiac->LongSignNames2->isChecked());
        QVERIFY(MarksMatchTheGroups());
    }

    void shortSignNamesFromTheMenuRelistsExactlyOnce() {
        const TListingCounter listings;
        QVERIFY(TriggerAction(FormZodiac, "ShortSignNames2"));
        QCOMPARE(listings.Count(), 1);
        QCOMPARE(FormZodiac->RGSignNames->ItemIndex(), 0);
        QVERIFY(FormZodiac->ShortSignNames2->isChecked());
        QVERIFY(!FormZodiac->LongSignNames2->isChecked());
        QCOMPARE(Lines(FormZodiac->ListBoxOrvanel)[3], QString("Ar major and sub begin 1/1/2000"));
        // The way back must list once as well, which brings the running total to 2.
        QVERIFY(TriggerAction(FormZodiac, "LongSignNames2"));
        QCOMPARE(listings.Count(), 2);
        QVERIFY(MarksMatchTheGroups());
    }

    void otherInputsWaitForTheNextListing() {
        const TListingCounter listings;
        // None of the steps up to the check for 0 may write a listing, although each alters an
        // input or presses a button. They are gathered before one check, so a failure does not
        // tell which step listed.
        ClickRadioItem(FormZodiac->RGLooseBondType, 0);
        FormZodiac->ComboBoxStartSign->setCurrentIndex(4);
        FormZodiac->SpinEditNumMajPeriods->SetValue(3);
        FormZodiac->EditName->setText("Someone");
        FormZodiac->ComboBoxMonth->setCurrentIndex(7);
        QTest::mouseClick(FormZodiac->BtnShowJulian, Qt::LeftButton);
        QCOMPARE(listings.Count(), 0);
        QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
        QCOMPARE(listings.Count(), 1);
        const QStringList lines = Lines(FormZodiac->ListBoxOrvanel);
        QCOMPARE(lines[1], QString("Someone"));
        // The waiting inputs arrive together: sign index 4 is Leo, counting from Aries as 0, and
        // month index 7 is August, counting from January as 0, which gives 8/1/2000.
        QCOMPARE(lines[3], QString("Leo major and sub begin 8/1/2000"));
    }

    void aFailingRelistingKeepsTheNewChoice_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("index");
        QTest::newRow("Modern from the menu") << "Modern1"
                                              << "RadioGroupOrvanelType" << 0;
        QTest::newRow("Short from the menu") << "ShortSignNames2"
                                             << "RGSignNames" << 0;
    }

    void aFailingRelistingKeepsTheNewChoice() {
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(int, index);
        // The relisting set off by the menu command cannot read this time and stops with a
        // message. Exactly one message also shows that the relisting was tried only once.
        FormZodiac->EditTime->setText("25:00");
        QVERIFY(TriggerAction(FormZodiac, item));
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("'25:00' is not a valid time."));
        QCOMPARE(FindChildByName<TRadioGroup>(FormZodiac, group)->ItemIndex(), index);
        QVERIFY(MarksMatchTheGroups());
        // The three heading lines are already written when the time is rejected. In a complete
        // listing the first period line would follow at index 3.
        QCOMPARE(LineCount(*FormZodiac->ListBoxOrvanel), 3);
    }

    void aConfirmedFontGoesToBothListsAlsoWhileTheSubWindowIsHidden() {
        QFont chosen = PixelFont("DejaVu Serif", 17);
        chosen.setItalic(true);
        // The answer is laid down before the command runs, because the dialog is opened and
        // answered inside TriggerAction().
        FakeDesktop().AnswerFontDialog(true, chosen, Qt::darkRed);
        QVERIFY(TriggerAction(FormZodiac, "Font1"));
        QCOMPARE(FakeDesktop().FontDialogCalls(), 1);
        QCOMPARE(FakeDesktop().FontDialogStartFont(), PixelFont("MS Sans Serif", 13));
        // Confirms that the sub window really was hidden, without which the loop below would not
        // cover the case in the test's name.
        QVERIFY(!FormLevel3->isVisible());
        for (const TListingView* list : {FormZodiac->ListBoxOrvanel, FormLevel3->ListBoxLevel3}) {
            QCOMPARE(list->font(), chosen);
            QCOMPARE(list->palette().color(QPalette::Text), QColor(Qt::darkRed));
        }
        // The second call is made for what the dialog is given to start with: it must open with
        // the font and colour confirmed before, not with the designed ones.
        QVERIFY(TriggerAction(FormZodiac, "Font1"));
        QCOMPARE(FakeDesktop().FontDialogStartFont(), chosen);
        QCOMPARE(FakeDesktop().FontDialogStartColor(), QColor(Qt::darkRed));
    }

    void aCancelledFontChangesNothing() {
        FakeDesktop().AnswerFontDialog(false, PixelFont("DejaVu Serif", 20), Qt::blue);
        // Compared with its own earlier value, so the check holds whatever font a previous test
        // left in the sub window. The refused answer carries a clearly different font, which would
        // show if the handler ignored the cancel.
        const QFont before = FormLevel3->ListBoxLevel3->font();
        QVERIFY(TriggerAction(FormZodiac, "Font1"));
        QCOMPARE(FakeDesktop().FontDialogCalls(), 1);
        QCOMPARE(FormZodiac->ListBoxOrvanel->font(), PixelFont("MS Sans Serif", 13));
        QCOMPARE(FormLevel3->ListBoxLevel3->font(), before);
    }

    void statusLineShowsTheHintUnderThePointer_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("hint");
        QTest::newRow("label in the group") << "Label1" << GroupBoxHint;
        QTest::newRow("field in the group") << "SpinEditYear" << GroupBoxHint;
        QTest::newRow("time field") << "EditTime"
                                    << "Assumes standard time, reset to standard time if daylight "
                                       "savings time was in effect.";
        QTest::newRow("radio item")
            << "RGDateStyleItem2"
            << "Select the style of date you prefer to see listed in the output.";
        QTest::newRow("label Name:") << "Label11"
                                     << "";
        QTest::newRow("label on the window") << "Label4"
                                             << "";
        QTest::newRow("status bar") << "StatusBar1"
                                    << "";
        // Nothing is listed after the reset, so this button is disabled, and the line is expected
        // to stay empty over it.
        QTest::newRow("disabled button") << "BtnClearList"
                                         << "";
        QTest::newRow("exit button") << "BtnExit"
                                     << "Exit program.";
    }

    void statusLineShowsTheHintUnderThePointer() {
        QFETCH(QString, part);
        QFETCH(QString, hint);
        auto* widget = FindChildByName<QWidget>(FormZodiac, part);
        QVERIFY(widget);
        // Start from a point with another hint, so that every row sees a change.
        QCursor::setPos(FormZodiac->ListBoxOrvanel->mapToGlobal(QPoint(20, 20)));
        RunIdleStep();
        // Aims at half the width and 3 pixels below the top edge. The idle step has to run after
        // each move, since the hint is brought up to date there and not by the move itself.
        QCursor::setPos(widget->mapToGlobal(QPoint(widget->width() / 2, 3)));
        RunIdleStep();
        QCOMPARE(StatusLineText(), hint);
        QCOMPARE(Application->Hint(), hint);
    }

    void highlightedMenuItemsShowTheirHints_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("listed");
        QTest::newRow("Font") << "Ed1"
                              << "Font1"
                              << "Sets the font styles, colors and sizes for the listboxes."
                              << false;
        QTest::newRow("Valens") << "Ed1"
                                << "Valens1"
                                << "Uses the Egyptian style 360 day year with 27 years/months for "
                                   "the Capricorn major and sub periods."
                                << false;
        QTest::newRow("List Orvanel") << "File1"
                                      << "ListOrvanel1"
                                      << "" << false;
        // The popup's commands are enabled while a listing is shown.
        QTest::newRow("popup item") << "PopupMenu1"
                                    << "Print2"
                                    << "" << true;
    }

    void highlightedMenuItemsShowTheirHints() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, hint);
        QFETCH(bool, listed);
        if (listed) {
            ListWith(TListingInput());
        }
        auto* shown = FindChildByName<QMenu>(FormZodiac, menu);
        QVERIFY(shown);
        // Puts a known text in the line first. Rows that expect an empty hint would otherwise pass
        // even if highlighting the item did nothing.
        Application->SetHint("(before)");
        // popup() returns at once, unlike exec(), so the test can go on working with the open
        // menu.
        shown->popup(FormZodiac->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        shown->setActiveAction(FindChildByName<QAction>(FormZodiac, item));
        QCOMPARE(StatusLineText(), hint);
        shown->close();
        QCOMPARE(StatusLineText(), QString());
    }

    void f1InAnOpenMenuAsksForTheHelpTopic_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("main menu") << "Help1";
        QTest::newRow("popup menu") << "PopupMenu1";
    }

    void f1InAnOpenMenuAsksForTheHelpTopic() {
        QFETCH(QString, menu);
        // There may be no viewer yet, or one left open by an earlier test. Hiding it makes the
        // later visibility check prove that this key press brought it up.
        if (Application->HelpViewer() != nullptr) {
            Application->HelpViewer()->hide();
        }
        auto* shown = FindChildByName<QMenu>(FormZodiac, menu);
        QVERIFY(shown);
        shown->popup(FormZodiac->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QTest::keyClick(shown, Qt::Key_F1);
        shown->close();
        QVERIFY(Application->HelpViewer() != nullptr);
        QVERIFY(Application->HelpViewer()->isVisible());
        QCOMPARE(Application->LastHelpContext(), 0);
        QCOMPARE(Application->LastHelpOwner(), FormZodiac);
    }

    void contentsAsksForHelpContext0OfTheHelpFile() {
        if (Application->HelpViewer() != nullptr) {
            Application->HelpViewer()->hide();
        }
        QVERIFY(TriggerAction(FormZodiac, "Contents1"));
        QCOMPARE(Application->LastHelpContext(), 0);
        QCOMPARE(Application->LastHelpFile(), QString("C:\\Orvanel32\\Orvanel.hlp"));
        QCOMPARE(Application->LastHelpOwner(), FormZodiac);
        QVERIFY(Application->HelpViewer()->isVisible());
        Application->HelpViewer()->hide();
    }

    void bothPrintCommandsPrintTheMainList_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("main menu") << "Print1";
        QTest::newRow("popup menu") << "Print2";
    }

    void bothPrintCommandsPrintTheMainList() {
        QFETCH(QString, item);
        TListingInput input;
        input.Majors = 1;
        input.Name = "Print Test";
        const QStringList listed = ListWith(input);
        // Runs before any answer is given to the print dialog, so this round only shows that the
        // command opens it. The second round is answered with a PDF path and produces the pages
        // that are read back.
        QVERIFY(TriggerAction(FormZodiac, item));
        QCOMPARE(FakeDesktop().PrintDialogCalls(), 1);
        // The folder is deleted when this object goes out of scope, so the PDF has to be read
        // before the test returns.
        QTemporaryDir folder;
        const QString pdf = folder.filePath("main.pdf");
        FakeDesktop().AnswerPrintDialog(true, pdf);
        QVERIFY(TriggerAction(FormZodiac, item));
        QCOMPARE(FakeDesktop().PrintDialogCalls(), 2);
        QVERIFY(FakeDesktop().Messages().isEmpty());
        const QStringList printed = PdfLayoutLines(pdf);
        QVERIFY(printed.size() >= listed.size());
        // The layout text of a PDF may carry the page margin as leading spaces, hence the trimming
        // on the printed side only.
        QCOMPARE(printed[0].trimmed(), listed[0]);
        QCOMPARE(printed[1].trimmed(), QString("Print Test"));
        QCOMPARE(printed[3].trimmed(), listed[3]);
    }

    void aboutShowsTheAboutWindowWithoutWaiting() {
        QVERIFY(TriggerAction(FormZodiac, "About1"));
        // This line is reached only if the command returned with the window still open. A window
        // run with exec() would hold the test inside TriggerAction().
        QVERIFY(FormAbout->isVisible());
        QVERIFY(!FormAbout->isModal());
        FormAbout->hide();
    }

    // Last: the message loop does not run again after it has ended.
    void exitEndsTheProgram() {
        // The result of TriggerAction() is dropped here. A command that was not found would show
        // as a message loop that does not end.
        QVERIFY(MessageLoopEndsBy([] { TriggerAction(FormZodiac, "Exit1"); }));
    }
};

// The moc file included below holds the meta-object code for the class, which is needed here
// because a Q_OBJECT class is declared in a .cpp file.
ORVANEL_TEST_MAIN(TestZodiacOptions)
#include "test_zodiac_options.moc"
