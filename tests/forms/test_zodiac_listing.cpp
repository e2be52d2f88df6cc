// The main listing, compared line by line with the worked examples, with the line
// tables behind it; the command states, the failures and counts beyond 200.

#include "ZodiacTesting.h"

#include "forms/LineTables.h"

#include <vector>

namespace {

std::vector<double> TableJulianDays() {
    return {std::begin(LineJulianDays), std::end(LineJulianDays)};
}

std::vector<int32_t> TableSigns() {
    return {std::begin(LineSigns), std::end(LineSigns)};
}

} // namespace

class TestZodiacListing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetMainWindow()); }

    void cancerValensExampleListsItsThirtyThreeLines() {
        TListingInput input = Input(3, TYearType::Valens, 2);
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
        TListingInput input = Input(0, TYearType::Modern, 1);
        input.DateStyle = 0;
        const QStringList lines = ListWith(input);
        QCOMPARE(lines[5], QString("        Gemini sub begins 1/12/2001"));
        QCOMPARE(LineJulianDays[2], 2452245.0625);
        QCOMPARE(LineSigns[2], 2);
    }

    void linesPerMajorFollowTheSignAndYearType_data() {
        QTest::addColumn<TYearType>("yearType");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("lines");
        const int modern[12] = {11, 6, 14, 16, 13, 14, 6, 10, 8, 20, 20, 10};
        const int valens[12] = {11, 6, 14, 17, 13, 15, 6, 10, 8, 19, 21, 10};
        const std::pair<TYearType, const char*> yearTypes[3] = {{TYearType::Modern, "Modern"},
                                                                {TYearType::Egyptian, "Egyptian"},
                                                                {TYearType::Valens, "Valens"}};
        for (const auto& [yearType, name] : yearTypes) {
            for (int sign = 0; sign < 12; ++sign) {
                QTest::addRow("%s %d", name, sign)
                    << yearType << sign
                    << (yearType == TYearType::Valens ? valens[sign] : modern[sign]);
            }
        }
    }

    void linesPerMajorFollowTheSignAndYearType() {
        QFETCH(TYearType, yearType);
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
        TListingInput input = Input(0, TYearType::Valens, 13);
        input.LooseBond = looseBond;
        const QStringList lines = ListWith(input);
        const std::vector<int> majors = MajorRows(lines);
        QCOMPARE(majors.size(), std::size_t{13});
        QVERIFY2(lines[majors[12]].startsWith(name + " major and sub begin "),
                 qPrintable(lines[majors[12]]));
        QCOMPARE(LineSigns[majors[12] - 3], sign);
    }

    void piscesStartGivesASecondMajorOfAries() {
        const QStringList lines = ListWith(Input(11, TYearType::Valens, 2));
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
        TListingInput input = Input(0, TYearType::Valens, 1);
        input.Year = -100;
        input.MonthIndex = 2;
        input.DateStyle = dateStyle;
        QCOMPARE(ListWith(input)[3], firstLine);
    }

    void aquariusSubPeriodsFillTheirMajorExactly_data() {
        QTest::addColumn<TYearType>("yearType");
        QTest::addColumn<double>("majorLength");
        QTest::newRow("Modern") << TYearType::Modern << 10957.5;
        QTest::newRow("Egyptian") << TYearType::Egyptian << 10800.0;
    }

    void aquariusSubPeriodsFillTheirMajorExactly() {
        QFETCH(TYearType, yearType);
        QFETCH(double, majorLength);
        const QStringList lines = ListWith(Input(10, yearType, 2));
        QCOMPARE(MajorRows(lines), std::vector<int>({3, 23}));
        QVERIFY(lines[23].startsWith("Pisces major and sub begin "));
        QCOMPARE(LineJulianDays[20], LineJulianDays[0] + majorLength);
        QCOMPARE(LineSigns[19], 10 + 18 + 7);
    }

    void commandStatesFollowListingAndClearing() {
        QCOMPARE(CommandStates(), Cleared);
        ListWith(TListingInput());
        QCOMPARE(CommandStates(), Listed);
        QVERIFY(TriggerAction(FormZodiac, "ClearList1"));
        QCOMPARE(CommandStates(), Cleared);
        QCOMPARE(LineCount(*FormZodiac->ListBoxOrvanel), 0);
        QVERIFY(TriggerAction(FormZodiac, "ListOrvanel1"));
        QCOMPARE(CommandStates(), Listed);
        QTest::mouseClick(FormZodiac->BtnClearList, Qt::LeftButton);
        QCOMPARE(CommandStates(), Cleared);
    }

    void aTimeThatCannotBeReadLeavesTheHeaderAndNothingElse() {
        ListWith(Input(3, TYearType::Valens, 2));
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
        ListPastTheLastConvertibleDay();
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
        QCOMPARE(LineCount(*FormZodiac->ListBoxOrvanel), 3);
    }

    void aCountAbove200TypedAndListedByItsAcceleratorStopsAtTheTables() {
        EnterListingInput(Input(9, TYearType::Valens, 200));
        TSpinEdit* count = FormZodiac->SpinEditNumMajPeriods;
        QTest::mouseClick(count->Edit(), Qt::LeftButton);
        count->Edit()->selectAll();
        QTest::keyClicks(count->Edit(), "250");
        QTest::keyClick(FormZodiac, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(CommandStates(), Listed);
        QCOMPARE(LineCount(*FormZodiac->ListBoxOrvanel), 3 + LineTableCapacity);
        QCOMPARE(count->Text(), QString("250"));
        QCOMPARE(QApplication::focusWidget(), count->Edit());
        QVERIFY(FakeDesktop().Messages().isEmpty());
        // The last line and its table entry still belong together.
        DoubleClickLine(2 + LineTableCapacity);
        QVERIFY(!SubLines().isEmpty());
    }

    void twoHundredValensMajorsFromCapricornFillTheirLines() {
        const QStringList lines = ListWith(Input(9, TYearType::Valens, 200));
        QCOMPARE(lines.size(), 3 + 2511);
        QCOMPARE(MajorRows(lines).size(), std::size_t{200});
    }
};

ORVANEL_TEST_MAIN(TestZodiacListing)
#include "test_zodiac_listing.moc"
