// The level 3 and 4 listing in the sub-period window: the worked examples line
// by line, the lines that list nothing, a second command, the popup command and
// how it follows the mouse over the main list.

#include "ZodiacTesting.h"

#include "forms/LineTables.h"

#include <QMenu>

class TestZodiacSubListing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetMainWindow()); }

    void doubleClickListsTheLevel3And4PeriodsOfTheLine() {
        TListingInput input = Input(0, TYearType::Valens, 1);
        input.Time = "0:00:00";
        ListWith(input);
        QCOMPARE(LineJulianDays[1], 2451994.5);
        DoubleClickLine(4);
        const QStringList lines = SubLines();
        QCOMPARE(lines.size(), 80);
        QCOMPARE(lines.mid(0, 3), QStringList({"Level 3 - 4 Releasings For:", "Time Lords", " "}));
        const QList<std::pair<int, QString>> level3 = {
            {3, "Taurus L3 begins 3/26/2001, 12:00 am"},
            {10, "Gemini L3 begins 4/15/2001, 12:00 am"},
            {25, "Cancer L3 begins 6/4/2001, 12:00 am"},
            {43, "Leo L3 begins 8/5/2001, 12:00 pm"},
            {57, "Virgo L3 begins 9/22/2001, 12:00 am"},
            {73, "Libra L3 begins 11/11/2001, 12:00 am"}};
        for (const auto& [row, text] : level3) {
            QCOMPARE(lines[row], text);
        }
        QCOMPARE(Containing(lines, " L3 begins ").size(), 6);
        QCOMPARE(Containing(lines, " L4 begins ").size(), 71);
        const QStringList geminiLevel4 = {
            "Gemini L4 begins 4/15/2001, 12:00 am",      "Cancer L4 begins 4/19/2001, 04:00 am",
            "Leo L4 begins 4/24/2001, 09:00 am",         "Virgo L4 begins 4/28/2001, 08:00 am",
            "Libra L4 begins 5/2/2001, 12:00 pm",        "Scorpio L4 begins 5/4/2001, 04:00 am",
            "Sagittarius L4 begins 5/7/2001, 07:00 am",  "Capricorn L4 begins 5/9/2001, 07:00 pm",
            "Aquarius L4 begins 5/15/2001, 10:00 am",    "Pisces L4 begins 5/21/2001, 04:00 pm",
            "Aries L4 begins 5/24/2001, 04:00 am",       "Taurus L4 begins 5/27/2001, 07:00 am",
            "Sagittarius L4 begins 5/28/2001, 11:00 pm", "Capricorn L4 begins 5/31/2001, 11:00 am"};
        const QStringList libraLevel4 = {"Libra L4 begins 11/11/2001, 12:00 am",
                                         "Scorpio L4 begins 11/12/2001, 04:00 pm",
                                         "Sagittarius L4 begins 11/15/2001, 07:00 pm",
                                         "Capricorn L4 begins 11/18/2001, 07:00 am",
                                         "Aquarius L4 begins 11/23/2001, 10:00 pm",
                                         "Pisces L4 begins 11/30/2001, 04:00 am"};
        for (int k = 0; k < geminiLevel4.size(); ++k) {
            QCOMPARE(lines[11 + k], "     " + geminiLevel4[k]);
        }
        for (int k = 0; k < libraLevel4.size(); ++k) {
            QCOMPARE(lines[74 + k], "     " + libraLevel4[k]);
        }
        QVERIFY(FormLevel3->isVisible());
    }

    void modernLevel3And4TimesCutTheMinutes() {
        TListingInput input = Input(0, TYearType::Modern, 1);
        input.Time = "0:00:00";
        ListWith(input);
        DoubleClickLine(3);
        const QStringList lines = SubLines();
        QCOMPARE(lines[5], QString("     Taurus L4 begins 1/4/2000, 04:05 am"));
        QCOMPARE(Containing(lines, " L3 begins ")[1],
                 QString("Taurus L3 begins 2/8/2000, 01:07 am"));
    }

    void largestLevel3And4ListingHas287Lines() {
        ListWith(Input(10, TYearType::Valens, 1));
        DoubleClickLine(3);
        const QStringList lines = SubLines();
        QCOMPARE(lines.size(), 287);
        QCOMPARE(Containing(lines, " L3 begins ").size(), 21);
        QVERIFY(lines[3].startsWith("Aquarius L3 begins "));
    }

    void doubleClickOnAHeaderLineOrNothingOnlyEmptiesTheSubList_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("subWindowShown");
        for (const int row : {-1, 0, 1, 2}) {
            for (const bool shown : {false, true}) {
                QTest::addRow("line %d, sub window %s", row, shown ? "shown" : "hidden")
                    << row << shown;
            }
        }
    }

    void doubleClickOnAHeaderLineOrNothingOnlyEmptiesTheSubList() {
        QFETCH(int, row);
        QFETCH(bool, subWindowShown);
        ListWith(Input(0, TYearType::Valens, 1));
        DoubleClickLine(5);
        if (!subWindowShown) {
            FormLevel3->hide();
        }
        QAbstractItemView* list = FormZodiac->ListBoxOrvanel;
        if (row >= 0) {
            DoubleClickLine(row);
        } else {
            list->clearSelection();
            FormZodiac->ListBoxOrvanelDblClick();
        }
        QCOMPARE(SubLines(), QStringList());
        QCOMPARE(FormLevel3->isVisible(), subWindowShown);
        QCOMPARE(CommandStates(), Listed);
    }

    void aSecondCommandReplacesTheSubListAndKeepsTheWindowShown() {
        ListWith(Input(0, TYearType::Valens, 1));
        DoubleClickLine(4);
        const QStringList taurus = SubLines();
        DoubleClickLine(5);
        const QStringList gemini = SubLines();
        QVERIFY(gemini != taurus);
        QVERIFY(gemini[3].startsWith("Gemini L3 begins "));
        QVERIFY(FormLevel3->isVisible());
        ListWith(Input(3, TYearType::Valens, 1));
        QCOMPARE(SubLines(), gemini);
        FormZodiac->BtnClearListClick();
        QCOMPARE(SubLines(), gemini);
    }

    void listSubPeriodsWorksLikeADoubleClick() {
        ListWith(Input(0, TYearType::Valens, 1));
        DoubleClickLine(6);
        const QStringList doubleClicked = SubLines();
        FormLevel3->ListBoxLevel3->Lines().Clear();
        QVERIFY(TriggerAction(FormZodiac, "ListSubPeriods1"));
        QCOMPARE(SubLines(), doubleClicked);
    }

    // The keyboard's ways to them: Return or Enter on the list, and the Tools
    // command's key, list the current line's periods as a double-click does; on a
    // header line they list nothing; the popup command's state stays as it was.
    void keyboardListsTheCurrentLineAsADoubleClickDoes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("lists");
        const QList<std::tuple<const char*, int, int>> keys = {
            {"Return", Qt::Key_Return, Qt::NoModifier},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
            {"Ctrl+E", Qt::Key_E, Qt::ControlModifier}};
        for (const auto& [name, key, modifiers] : keys) {
            QTest::addRow("%s on a sub period", name) << key << modifiers << 6 << true;
            QTest::addRow("%s on a major", name) << key << modifiers << 3 << true;
            QTest::addRow("%s on a header line", name) << key << modifiers << 1 << false;
        }
    }
    void keyboardListsTheCurrentLineAsADoubleClickDoes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, line);
        QFETCH(bool, lists);
        ListWith(Input(0, TYearType::Valens, 1));
        DoubleClickLine(line);
        const QStringList doubleClicked = lists ? SubLines() : QStringList();
        FormLevel3->hide();
        FormLevel3->ListBoxLevel3->Lines().Clear();
        TListingView* list = FormZodiac->ListBoxOrvanel;
        list->setFocus();
        list->setCurrentIndex(list->model()->index(line, 0));
        const bool offered = FormZodiac->ListSubPeriods1->isEnabled();
        QTest::keyClick(list, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(SubLines(), doubleClicked);
        QCOMPARE(FormLevel3->isVisible(), lists);
        QCOMPARE(FormZodiac->ListSubPeriods1->isEnabled(), offered);
    }

    void listSubPeriodsFollowsTheMouseOverTheList() {
        ListWith(Input(0, TYearType::Valens, 1));
        QAbstractItemView* list = FormZodiac->ListBoxOrvanel;
        const QPoint inside = list->viewport()->rect().center();
        SetCurrentLine(*list, 1);
        QTest::mouseMove(list->viewport(), inside);
        QTRY_VERIFY(!FormZodiac->ListSubPeriods1->isEnabled());
        // Selecting by the keyboard alone changes nothing.
        SetCurrentLine(*list, 5);
        QVERIFY(!FormZodiac->ListSubPeriods1->isEnabled());
        QTest::mouseMove(list->viewport(), inside + QPoint(3, 3));
        QTRY_VERIFY(FormZodiac->ListSubPeriods1->isEnabled());
        list->clearSelection();
        QTest::mouseMove(list->viewport(), inside);
        QTRY_VERIFY(!FormZodiac->ListSubPeriods1->isEnabled());
    }

    // As on the original platform: the blank space keeps the selected line, and a
    // double-click there lists that line again instead of emptying the sub window.
    void clicksBelowTheLastLineKeepTheSelectedLine() {
        ListWith(Input(0, TYearType::Valens, 1));
        DoubleClickLine(5);
        const QStringList listed = SubLines();
        QAbstractItemView* list = FormZodiac->ListBoxOrvanel;
        const QPoint below = LineRect(*list, LineCount(*list) - 1).bottomLeft() + QPoint(20, 30);
        QVERIFY(below.y() < list->viewport()->height());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(CurrentLine(*list), 5);
        QVERIFY(IsLineSelected(*list, 5));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
        QVERIFY(IsLineSelected(*list, 5));
        QCOMPARE(SubLines(), listed);
        QVERIFY(FormLevel3->isVisible());
    }

    void rightButtonOpensThePopupAtThePointerAndKeepsTheSelection() {
        ListWith(Input(0, TYearType::Valens, 1));
        QAbstractItemView* list = FormZodiac->ListBoxOrvanel;
        SetCurrentLine(*list, 4);
        const QPoint point = list->visualRect(list->model()->index(8, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, point);
        QTRY_VERIFY(FormZodiac->PopupMenu1->isVisible());
        QCOMPARE(FormZodiac->PopupMenu1->pos(), list->viewport()->mapToGlobal(point));
        FormZodiac->PopupMenu1->close();
        QCOMPARE(CurrentLine(*list), 4);
        QVERIFY(IsLineSelected(*list, 4));
    }
};

ORVANEL_TEST_MAIN(TestZodiacSubListing)
#include "test_zodiac_sublisting.moc"
