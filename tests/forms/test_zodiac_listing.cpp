// The main listing and the level 3 and 4 listing, compared line by line with
// the worked examples, the line tables behind them, the command states, the
// popup command, the mouse on the list and the failures.

#include "ZodiacTesting.h"

#include "forms/LineTables.h"

#include <QMenu>
#include <algorithm>
#include <vector>

namespace {

// Selects a line with the mouse and double-clicks it, as the user does.
void DoubleClickLine(int row) {
    QListWidget* list = FormZodiac->ListBoxOrvanel;
    list->scrollToItem(list->item(row));
    const QPoint point = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
}

QStringList SubLines() { return Lines(FormLevel3->ListBoxLevel3); }

QStringList Containing(const QStringList& lines, const QString& part) {
    QStringList found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&part](const QString& line) { return line.contains(part); });
    return found;
}

// The list lines of the major lines.
std::vector<int> MajorRows(const QStringList& lines) {
    std::vector<int> rows;
    for (int row = 0; row < lines.size(); ++row) {
        if (lines[row].contains(" major and sub begin ")) {
            rows.push_back(row);
        }
    }
    return rows;
}

struct TCommandStates {
    bool ListButton, ListItem, ClearButton, ClearItem, SubPeriods, Print1, Print2;
    bool operator==(const TCommandStates&) const = default;
};

TCommandStates CommandStates() {
    const TFormZodiac& f = *FormZodiac;
    return {f.BtnCalculateOrvanel->isEnabled(), f.ListOrvanel1->isEnabled(),
            f.BtnClearList->isEnabled(),        f.ClearList1->isEnabled(),
            f.ListSubPeriods1->isEnabled(),     f.Print1->isEnabled(),
            f.Print2->isEnabled()};
}

constexpr TCommandStates Listed{false, false, true, true, true, true, true};
constexpr TCommandStates Cleared{true, true, false, false, false, false, false};

std::vector<double> TableJulianDays() {
    return {std::begin(LineJulianDays), std::end(LineJulianDays)};
}

std::vector<int32_t> TableSigns() { return {std::begin(LineSigns), std::end(LineSigns)}; }

TListingInput Input(int startSign, int yearType, int majors) {
    TListingInput input;
    input.StartSign = startSign;
    input.YearType = yearType;
    input.Majors = majors;
    return input;
}

} // namespace

class TestZodiacListing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetMainWindow()); }

    void cancerValensExampleListsItsThirtyThreeLines() {
        TListingInput input = Input(3, 2, 2);
        input.SignNames = 0;
        const QStringList lines = ListWith(input);
        // Lines 22 to 31 and their Julian Days follow the rules of the loops from the
        // Leo major's start; their dates were converted independently (Python datetime).
        const QList<std::tuple<QString, double, int>> data = {
            {"Cn major and sub begin 1/1/2000", 2451545, 3},
            {"        Le sub begins 1/20/2002", 2452295, 4},
            {"        Vi sub begins 8/13/2003", 2452865, 5},
            {"        Li sub begins 4/4/2005", 2453465, 6},
            {"        Sc sub begins 11/30/2005", 2453705, 7},
            {"        Sa sub begins 2/23/2007", 2454155, 8},
            {"        Cp sub begins 2/18/2008", 2454515, 9},
            {"        Aq sub begins 5/8/2010", 2455325, 10},
            {"        Pi sub begins 10/24/2012", 2456225, 11},
            {"        Ar sub begins 10/19/2013", 2456585, 12},
            {"        Ta sub begins 1/12/2015", 2457035, 13},
            {"        Ge sub begins 9/9/2015", 2457275, 14},
            {"        Cp sub begins 5/1/2017", 2457875, 21},
            {"        Aq sub begins 7/20/2019", 2458685, 22},
            {"        Pi sub begins 1/5/2022", 2459585, 23},
            {"        Ar sub begins 12/31/2022", 2459945, 24},
            {"        Ta sub begins 3/25/2024", 2460395, 25},
            {"Le major and sub begin 8/22/2024", 2460545, 4},
            {"        Vi sub begins 3/15/2026", 2461115, 5},
            {"        Li sub begins 11/5/2027", 2461715, 6},
            {"        Sc sub begins 7/2/2028", 2461955, 7},
            {"        Sa sub begins 9/25/2029", 2462405, 8},
            {"        Cp sub begins 9/20/2030", 2462765, 9},
            {"        Aq sub begins 12/8/2032", 2463575, 10},
            {"        Pi sub begins 5/27/2035", 2464475, 11},
            {"        Ar sub begins 5/21/2036", 2464835, 12},
            {"        Ta sub begins 8/14/2037", 2465285, 13},
            {"        Ge sub begins 4/11/2038", 2465525, 14},
            {"        Cn sub begins 12/2/2039", 2466125, 15},
            {"        Aq sub begins 12/21/2041", 2466875, 22}};
        QStringList expected = {"Major and Sub Period Releasings For:", "Time Lords", " "};
        for (int entry = 0; entry < data.size(); ++entry) {
            const auto& [text, julianDay, sign] = data[entry];
            expected.append(text);
            QCOMPARE(LineJulianDays[entry], julianDay);
            QCOMPARE(LineSigns[entry], sign);
        }
        QCOMPARE(lines, expected);
        QCOMPARE(CommandStates(), Listed);
    }

    void modernSubLineCutsTheDayNumber() {
        TListingInput input = Input(0, 0, 1);
        input.DateStyle = 0;
        const QStringList lines = ListWith(input);
        QCOMPARE(lines[5], QString("        Gemini sub begins 1/12/2001"));
        QCOMPARE(LineJulianDays[2], 2452245.0625);
        QCOMPARE(LineSigns[2], 2);
    }

    void linesPerMajorFollowTheSignAndYearType_data() {
        QTest::addColumn<int>("yearType");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("lines");
        const int modern[12] = {11, 6, 14, 16, 13, 14, 6, 10, 8, 20, 20, 10};
        const int valens[12] = {11, 6, 14, 17, 13, 15, 6, 10, 8, 19, 21, 10};
        const char* const names[3] = {"Modern", "Egyptian", "Valens"};
        for (int yearType = 0; yearType < 3; ++yearType) {
            for (int sign = 0; sign < 12; ++sign) {
                QTest::addRow("%s %d", names[yearType], sign)
                    << yearType << sign << (yearType == 2 ? valens[sign] : modern[sign]);
            }
        }
    }

    void linesPerMajorFollowTheSignAndYearType() {
        QFETCH(int, yearType);
        QFETCH(int, sign);
        QFETCH(int, lines);
        const std::vector<int> majors = MajorRows(ListWith(Input(sign, yearType, 2)));
        QCOMPARE(majors.size(), std::size_t{2});
        QCOMPARE(majors[1] - majors[0], lines);
    }

    void bondOptionDecidesTheThirteenthMajor_data() {
        QTest::addColumn<int>("looseBond");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sign");
        QTest::newRow("Always") << 1 << "Libra" << 18;
        QTest::newRow("Never") << 0 << "Aries" << 12;
    }

    void bondOptionDecidesTheThirteenthMajor() {
        QFETCH(int, looseBond);
        QFETCH(QString, name);
        QFETCH(int, sign);
        TListingInput input = Input(0, 2, 13);
        input.LooseBond = looseBond;
        const QStringList lines = ListWith(input);
        const std::vector<int> majors = MajorRows(lines);
        QCOMPARE(majors.size(), std::size_t{13});
        QVERIFY2(lines[majors[12]].startsWith(name + " major and sub begin "),
                 qPrintable(lines[majors[12]]));
        QCOMPARE(LineSigns[majors[12] - 3], sign);
    }

    void piscesStartGivesASecondMajorOfAries() {
        const QStringList lines = ListWith(Input(11, 2, 2));
        const std::vector<int> majors = MajorRows(lines);
        QVERIFY(lines[majors[1]].startsWith("Aries major and sub begin "));
        QCOMPARE(LineSigns[majors[1] - 3], 12);
    }

    void negativeYearsPrintWithTheirSign_data() {
        QTest::addColumn<int>("dateStyle");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("European") << 0 << "Aries major and sub begin 1/3/-100";
        QTest::newRow("American") << 1 << "Aries major and sub begin 3/1/-100";
        QTest::newRow("Scientific") << 2 << "Aries major and sub begin -100/3/1";
    }

    void negativeYearsPrintWithTheirSign() {
        QFETCH(int, dateStyle);
        QFETCH(QString, firstLine);
        TListingInput input = Input(0, 2, 1);
        input.Year = -100;
        input.MonthIndex = 2;
        input.DateStyle = dateStyle;
        QCOMPARE(ListWith(input)[3], firstLine);
    }

    void aquariusSubPeriodsFillTheirMajorExactly_data() {
        QTest::addColumn<int>("yearType");
        QTest::addColumn<double>("majorLength");
        QTest::newRow("Modern") << 0 << 10957.5;
        QTest::newRow("Egyptian") << 1 << 10800.0;
    }

    void aquariusSubPeriodsFillTheirMajorExactly() {
        QFETCH(int, yearType);
        QFETCH(double, majorLength);
        const QStringList lines = ListWith(Input(10, yearType, 2));
        QCOMPARE(MajorRows(lines), std::vector<int>({3, 23}));
        QVERIFY(lines[23].startsWith("Pisces major and sub begin "));
        QCOMPARE(LineJulianDays[20], LineJulianDays[0] + majorLength);
        QCOMPARE(LineSigns[19], 10 + 18 + 7);
    }

    void doubleClickListsTheLevel3And4PeriodsOfTheLine() {
        TListingInput input = Input(0, 2, 1);
        input.Time = "0:00:00";
        ListWith(input);
        QCOMPARE(LineJulianDays[1], 2451994.5);
        DoubleClickLine(4);
        const QStringList lines = SubLines();
        QCOMPARE(lines.size(), 80);
        QCOMPARE(lines.mid(0, 3), QStringList({"Level 3 - 4 Releasings For:", "Time Lords", " "}));
        const QList<std::pair<int, QString>> level3 = {
            {3, "Taurus L3 begins 3/26/2001, 12:00 am"}, {10, "Gemini L3 begins 4/15/2001, 12:00 am"},
            {25, "Cancer L3 begins 6/4/2001, 12:00 am"}, {43, "Leo L3 begins 8/5/2001, 12:00 pm"},
            {57, "Virgo L3 begins 9/22/2001, 12:00 am"}, {73, "Libra L3 begins 11/11/2001, 12:00 am"}};
        for (const auto& [row, text] : level3) {
            QCOMPARE(lines[row], text);
        }
        QCOMPARE(Containing(lines, " L3 begins ").size(), 6);
        QCOMPARE(Containing(lines, " L4 begins ").size(), 71);
        const QStringList geminiLevel4 = {
            "Gemini L4 begins 4/15/2001, 12:00 am",     "Cancer L4 begins 4/19/2001, 04:00 am",
            "Leo L4 begins 4/24/2001, 09:00 am",        "Virgo L4 begins 4/28/2001, 08:00 am",
            "Libra L4 begins 5/2/2001, 12:00 pm",       "Scorpio L4 begins 5/4/2001, 04:00 am",
            "Sagittarius L4 begins 5/7/2001, 07:00 am", "Capricorn L4 begins 5/9/2001, 07:00 pm",
            "Aquarius L4 begins 5/15/2001, 10:00 am",   "Pisces L4 begins 5/21/2001, 04:00 pm",
            "Aries L4 begins 5/24/2001, 04:00 am",      "Taurus L4 begins 5/27/2001, 07:00 am",
            "Sagittarius L4 begins 5/28/2001, 11:00 pm", "Capricorn L4 begins 5/31/2001, 11:00 am"};
        const QStringList libraLevel4 = {
            "Libra L4 begins 11/11/2001, 12:00 am",      "Scorpio L4 begins 11/12/2001, 04:00 pm",
            "Sagittarius L4 begins 11/15/2001, 07:00 pm", "Capricorn L4 begins 11/18/2001, 07:00 am",
            "Aquarius L4 begins 11/23/2001, 10:00 pm",   "Pisces L4 begins 11/30/2001, 04:00 am"};
        for (int k = 0; k < geminiLevel4.size(); ++k) {
            QCOMPARE(lines[11 + k], "     " + geminiLevel4[k]);
        }
        for (int k = 0; k < libraLevel4.size(); ++k) {
            QCOMPARE(lines[74 + k], "     " + libraLevel4[k]);
        }
        QVERIFY(FormLevel3->isVisible());
    }

    void modernLevel3And4TimesCutTheMinutes() {
        TListingInput input = Input(0, 0, 1);
        input.Time = "0:00:00";
        ListWith(input);
        DoubleClickLine(3);
        const QStringList lines = SubLines();
        QCOMPARE(lines[5], QString("     Taurus L4 begins 1/4/2000, 04:05 am"));
        QCOMPARE(Containing(lines, " L3 begins ")[1], QString("Taurus L3 begins 2/8/2000, 01:07 am"));
    }

    void largestLevel3And4ListingHas287Lines() {
        ListWith(Input(10, 2, 1));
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
        ListWith(Input(0, 2, 1));
        DoubleClickLine(5);
        if (!subWindowShown) {
            FormLevel3->hide();
        }
        QListWidget* list = FormZodiac->ListBoxOrvanel;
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
        ListWith(Input(0, 2, 1));
        DoubleClickLine(4);
        const QStringList taurus = SubLines();
        DoubleClickLine(5);
        const QStringList gemini = SubLines();
        QVERIFY(gemini != taurus);
        QVERIFY(gemini[3].startsWith("Gemini L3 begins "));
        QVERIFY(FormLevel3->isVisible());
        ListWith(Input(3, 2, 1));
        QCOMPARE(SubLines(), gemini);
        FormZodiac->BtnClearListClick();
        QCOMPARE(SubLines(), gemini);
    }

    void listSubPeriodsWorksLikeADoubleClick() {
        ListWith(Input(0, 2, 1));
        DoubleClickLine(6);
        const QStringList doubleClicked = SubLines();
        FormLevel3->ListBoxLevel3->clear();
        QVERIFY(TriggerAction(FormZodiac, "ListSubPeriods1"));
        QCOMPARE(SubLines(), doubleClicked);
    }

    void commandStatesFollowListingAndClearing() {
        QCOMPARE(CommandStates(), Cleared);
        ListWith(TListingInput());
        QCOMPARE(CommandStates(), Listed);
        QVERIFY(TriggerAction(FormZodiac, "ClearList1"));
        QCOMPARE(CommandStates(), Cleared);
        QCOMPARE(FormZodiac->ListBoxOrvanel->count(), 0);
        QVERIFY(TriggerAction(FormZodiac, "ListOrvanel1"));
        QCOMPARE(CommandStates(), Listed);
        QTest::mouseClick(FormZodiac->BtnClearList, Qt::LeftButton);
        QCOMPARE(CommandStates(), Cleared);
    }

    void listSubPeriodsFollowsTheMouseOverTheList() {
        ListWith(Input(0, 2, 1));
        QListWidget* list = FormZodiac->ListBoxOrvanel;
        const QPoint inside = list->viewport()->rect().center();
        list->setCurrentRow(1);
        QTest::mouseMove(list->viewport(), inside);
        QTRY_VERIFY(!FormZodiac->ListSubPeriods1->isEnabled());
        // Selecting by the keyboard alone changes nothing.
        list->setCurrentRow(5);
        QVERIFY(!FormZodiac->ListSubPeriods1->isEnabled());
        QTest::mouseMove(list->viewport(), inside + QPoint(3, 3));
        QTRY_VERIFY(FormZodiac->ListSubPeriods1->isEnabled());
        list->clearSelection();
        QTest::mouseMove(list->viewport(), inside);
        QTRY_VERIFY(!FormZodiac->ListSubPeriods1->isEnabled());
    }

    void rightButtonOpensThePopupAtThePointerAndKeepsTheSelection() {
        ListWith(Input(0, 2, 1));
        QListWidget* list = FormZodiac->ListBoxOrvanel;
        list->setCurrentRow(4);
        const QPoint point = list->visualItemRect(list->item(8)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, point);
        QTRY_VERIFY(FormZodiac->PopupMenu1->isVisible());
        QCOMPARE(FormZodiac->PopupMenu1->pos(), list->viewport()->mapToGlobal(point));
        FormZodiac->PopupMenu1->close();
        QCOMPARE(list->currentRow(), 4);
        QVERIFY(list->item(4)->isSelected());
    }

    void aTimeThatCannotBeReadLeavesTheHeaderAndNothingElse() {
        ListWith(Input(3, 2, 2));
        const std::vector<double> julianDays = TableJulianDays();
        const std::vector<int32_t> signs = TableSigns();
        FormZodiac->BtnClearListClick();
        FormZodiac->EditTime->setText("25:00");
        FormZodiac->ComboBoxStartSign->setCurrentIndex(0);
        QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("'25:00' is not a valid time."));
        QCOMPARE(Lines(FormZodiac->ListBoxOrvanel),
                 QStringList({"Major and Sub Period Releasings For:", "Time Lords", " "}));
        QVERIFY(TableJulianDays() == julianDays);
        QVERIFY(TableSigns() == signs);
        QCOMPARE(CommandStates(), Cleared);
    }

    void aListingThatFailsOnTheWayKeepsTheLinesWrittenBeforeTheError() {
        // The largest year that converts, read as typed while its field has the
        // focus: the eighth major runs past the last Julian Day that converts back.
        EnterListingInput(Input(0, 2, 8));
        QTest::mouseClick(FormZodiac->SpinEditYear->Edit(), Qt::LeftButton);
        FormZodiac->SpinEditYear->Edit()->selectAll();
        QTest::keyClicks(FormZodiac->SpinEditYear->Edit(), "5874773");
        QTest::keyClick(FormZodiac, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("Invalid floating point operation."));
        const QStringList lines = Lines(FormZodiac->ListBoxOrvanel);
        QCOMPARE(MajorRows(lines).size(), std::size_t{8});
        QVERIFY(lines.size() > 3 + 80);
        QCOMPARE(CommandStates(), Cleared);
    }

    void aCountBelowOneListsTheHeaderAsAFinishedListing() {
        EnterListingInput(TListingInput());
        QTest::mouseClick(FormZodiac->SpinEditNumMajPeriods->Edit(), Qt::LeftButton);
        FormZodiac->SpinEditNumMajPeriods->Edit()->selectAll();
        QTest::keyClicks(FormZodiac->SpinEditNumMajPeriods->Edit(), "0");
        QTest::keyClick(FormZodiac, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(CommandStates(), Listed);
        QCOMPARE(FormZodiac->ListBoxOrvanel->count(), 3);
    }

    void aCountAbove200TypedAndListedByItsAcceleratorStopsAtTheTables() {
        EnterListingInput(Input(9, 2, 200));
        TSpinEdit* count = FormZodiac->SpinEditNumMajPeriods;
        QTest::mouseClick(count->Edit(), Qt::LeftButton);
        count->Edit()->selectAll();
        QTest::keyClicks(count->Edit(), "250");
        QTest::keyClick(FormZodiac, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(CommandStates(), Listed);
        QCOMPARE(FormZodiac->ListBoxOrvanel->count(), 3 + LineTableCapacity);
        QCOMPARE(count->Text(), QString("250"));
        QCOMPARE(QApplication::focusWidget(), count->Edit());
        QVERIFY(FakeDesktop().Messages().isEmpty());
        // The last line and its table entry still belong together.
        DoubleClickLine(2 + LineTableCapacity);
        QVERIFY(!SubLines().isEmpty());
    }

    void twoHundredValensMajorsFromCapricornFillTheirLines() {
        const QStringList lines = ListWith(Input(9, 2, 200));
        QCOMPARE(lines.size(), 3 + 2511);
        QCOMPARE(MajorRows(lines).size(), std::size_t{200});
    }
};

ORVANEL_TEST_MAIN(TestZodiacListing)
#include "test_zodiac_listing.moc"
