// The date entry of the main window: date and time to Julian Day and back, the
// day check on entering the day field, the year field's reading rules, the
// accelerators, and every input that ends in the error box with nothing changed.

#include "ZodiacTesting.h"

namespace {

struct TDateFields {
    int Year;
    QString Month;
    int Day;
    QString Time;
    QString JulianDay;

    bool operator==(const TDateFields&) const = default;
};

TDateFields DateFields() {
    const TFormZodiac& form = *FormZodiac;
    return {form.SpinEditYear->Value(), form.ComboBoxMonth->currentText(),
            form.SpinEditDay->Value(), form.EditTime->text(), form.EditJD->text()};
}

QString Describe(const TDateFields& fields) {
    return QString("%1 %2 %3 %4 JD '%5'")
        .arg(fields.Year)
        .arg(fields.Month)
        .arg(fields.Day)
        .arg(fields.Time, fields.JulianDay);
}

void EnterDate(int year, int monthIndex, int day, const QString& time) {
    FormZodiac->SpinEditYear->SetValue(year);
    FormZodiac->ComboBoxMonth->setCurrentIndex(monthIndex);
    FormZodiac->SpinEditDay->SetValue(day);
    FormZodiac->EditTime->setText(time);
}

// Focuses a field with the mouse, as the user does, which runs its enter handler.
void ClickInto(QWidget* field) {
    QWidget* target = field->focusProxy() != nullptr ? field->focusProxy() : field;
    QTest::mouseClick(target, Qt::LeftButton);
}

void TypeInto(TSpinEdit* field, const QString& text) {
    ClickInto(field);
    field->Edit()->selectAll();
    QTest::keyClicks(field->Edit(), text);
}

} // namespace

class TestZodiacDateEntry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }

    void init() {
        QVERIFY(ResetMainWindow());
        FormZodiac->EditJD->clear();
    }

    void showJulianTurnsDateAndTimeIntoAJulianDay_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("julianDay");
        QTest::newRow("2000-01-01 noon") << 2000 << 0 << 1 << "12:00:00"
                                         << "2451545";
        QTest::newRow("time 12 reads as noon") << 2000 << 0 << 1 << "12"
                                               << "2451545";
        QTest::newRow("first Gregorian day") << 1582 << 9 << 15 << "0:00:00"
                                             << "2299160.5";
        QTest::newRow("last Julian day") << 1582 << 9 << 4 << "0:00:00"
                                         << "2299159.5";
        QTest::newRow("extended sum, 15 digits") << 2024 << 5 << 15 << "12:34:56"
                                                 << "2460477.02425926";
        QTest::newRow("31 February computes") << 2023 << 1 << 31 << "0:00:00"
                                              << "2460006.5";
        QTest::newRow("first day of the range") << -4712 << 0 << 1 << "12:00:00"
                                                << "0";
    }

    void showJulianTurnsDateAndTimeIntoAJulianDay() {
        QFETCH(int, year);
        QFETCH(int, monthIndex);
        QFETCH(int, day);
        QFETCH(QString, time);
        QFETCH(QString, julianDay);
        EnterDate(year, monthIndex, day, time);
        QTest::mouseClick(FormZodiac->BtnShowJulian, Qt::LeftButton);
        QCOMPARE(FormZodiac->EditJD->text(), julianDay);
        QVERIFY(FakeDesktop().Messages().isEmpty());
        QCOMPARE(DateFields().Time, time);
    }

    void showDateTurnsAJulianDayIntoDateAndTime_data() {
        QTest::addColumn<QString>("julianDay");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("time");
        QTest::newRow("2451545") << "2451545" << 2000 << "January" << 1 << "12:00:00";
        QTest::newRow("quarter day earlier") << "2451544.75" << 2000 << "January" << 1 << "6:00:00";
        QTest::newRow("Julian calendar") << "2299160" << 1582 << "October" << 4 << "12:00:00";
        QTest::newRow("day 0.5 raised to 1") << "-1" << -4712 << "January" << 1 << "12:00:00";
        QTest::newRow("year 10001 kept at 10000")
            << "5373850.5" << 10000 << "January" << 1 << "0:00:00";
    }

    void showDateTurnsAJulianDayIntoDateAndTime() {
        QFETCH(QString, julianDay);
        QFETCH(int, year);
        QFETCH(QString, month);
        QFETCH(int, day);
        QFETCH(QString, time);
        EnterDate(1999, 6, 20, "3:00:00");
        FormZodiac->EditJD->setText(julianDay);
        QTest::mouseClick(FormZodiac->BtnShowDate, Qt::LeftButton);
        const TDateFields expected{year, month, day, time, julianDay};
        QVERIFY2(DateFields() == expected, qPrintable(Describe(DateFields())));
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void enteringTheDayFieldMovesAnImpossibleDayIntoTheNextMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("shownDay");
        QTest::newRow("31 April") << 2024 << 3 << 31 << "May" << 1;
        QTest::newRow("30 February 2023") << 2023 << 1 << 30 << "March" << 1;
        QTest::newRow("29 February 2023") << 2023 << 1 << 29 << "March" << 1;
        QTest::newRow("29 February 1500, Gregorian rule") << 1500 << 1 << 29 << "March" << 1;
        QTest::newRow("29 February 2000") << 2000 << 1 << 29 << "February" << 29;
        QTest::newRow("31 December") << 2023 << 11 << 31 << "December" << 31;
        QTest::newRow("30 April") << 2023 << 3 << 30 << "April" << 30;
    }

    void enteringTheDayFieldMovesAnImpossibleDayIntoTheNextMonth() {
        QFETCH(int, year);
        QFETCH(int, monthIndex);
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(int, shownDay);
        EnterDate(year, monthIndex, day, "12:00:00");
        ClickInto(FormZodiac->SpinEditDay);
        QCOMPARE(FormZodiac->ComboBoxMonth->currentText(), month);
        QCOMPARE(FormZodiac->SpinEditDay->Value(), shownDay);
        QCOMPARE(FormZodiac->SpinEditYear->Value(), year);
    }

    void aYearBeyondTheRangeIsBroughtInWhenTheFieldIsLeft() {
        TypeInto(FormZodiac->SpinEditYear, "20000");
        QCOMPARE(FormZodiac->SpinEditYear->Value(), 20000);
        QTest::keyClick(FormZodiac->SpinEditYear->Edit(), Qt::Key_Tab);
        QCOMPARE(FormZodiac->SpinEditYear->Text(), QString("10000"));
    }

    void aYearThatIsNoNumberReadsAsTheFirstYear() {
        EnterDate(2000, 0, 1, "12:00:00");
        FormZodiac->SpinEditYear->SetText("abc");
        QTest::mouseClick(FormZodiac->BtnShowJulian, Qt::LeftButton);
        QCOMPARE(FormZodiac->EditJD->text(), QString("0"));
    }

    void badInputEndsInTheErrorBoxAndChangesNothing_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("julianDay");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("hour 25") << "25:00"
                                 << "1"
                                 << "BtnShowJulian"
                                 << "'25:00' is not a valid time.";
        QTest::newRow("minute 60") << "12:60"
                                   << "1"
                                   << "BtnShowJulian"
                                   << "'12:60' is not a valid time.";
        QTest::newRow("empty Julian Day") << "12:00:00"
                                          << ""
                                          << "BtnShowDate"
                                          << "'' is not a valid floating point value.";
        QTest::newRow("Julian Day no number") << "12:00:00"
                                              << "24x"
                                              << "BtnShowDate"
                                              << "'24x' is not a valid floating point value.";
        QTest::newRow("Julian Day beyond 32 bits") << "12:00:00"
                                                   << "2147483647.5"
                                                   << "BtnShowDate"
                                                   << "Invalid floating point operation.";
    }

    void badInputEndsInTheErrorBoxAndChangesNothing() {
        QFETCH(QString, time);
        QFETCH(QString, julianDay);
        QFETCH(QString, button);
        QFETCH(QString, message);
        EnterDate(2001, 2, 3, time);
        FormZodiac->EditJD->setText(julianDay);
        const TDateFields before = DateFields();
        QTest::mouseClick(FindChildByName<QPushButton>(FormZodiac, button), Qt::LeftButton);
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        const TFakeDesktop::TMessage& box = FakeDesktop().Messages().front();
        QCOMPARE(box.Text, message);
        QCOMPARE(box.Caption, QString("Zodiacal Orvanel 1.1"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QVERIFY2(DateFields() == before, qPrintable(Describe(DateFields())));
    }

    void aHugeYearTypedAndReadByItsAcceleratorFailsAndKeepsTheJulianDay() {
        EnterDate(2000, 5, 1, "12:00:00");
        FormZodiac->EditJD->setText("123");
        TypeInto(FormZodiac->SpinEditYear, "5874774");
        QTest::keyClick(FormZodiac, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("Invalid floating point operation."));
        QCOMPARE(FormZodiac->EditJD->text(), QString("123"));
        QCOMPARE(FormZodiac->SpinEditYear->Text(), QString("5874774"));
    }

    void theLargestYearThatConvertsIsReadAsTyped() {
        EnterDate(2000, 5, 1, "12:00:00");
        TypeInto(FormZodiac->SpinEditYear, "5874773");
        QTest::keyClick(FormZodiac, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!FormZodiac->EditJD->text().isEmpty());
        QVERIFY(FakeDesktop().Messages().isEmpty());
        QVERIFY(FormZodiac->EditJD->text().toDouble() > 2147000000.0);
    }

    void altDFocusesTheDayFieldRunsTheDayCheckAndNeverPressesShowDate() {
        EnterDate(2024, 3, 31, "12:00:00");
        FormZodiac->EditJD->setText("2451545");
        ClickInto(FormZodiac->EditJD);
        QTest::keyClick(FormZodiac, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), FormZodiac->SpinEditDay->Edit());
        QCOMPARE(FormZodiac->ComboBoxMonth->currentText(), QString("May"));
        QCOMPARE(FormZodiac->SpinEditDay->Value(), 1);
        // Show Date would have written 2000 and 12:00:00 about 100 ms later.
        QTest::qWait(300);
        QCOMPARE(FormZodiac->SpinEditYear->Value(), 2024);
        QCOMPARE(FormZodiac->ComboBoxMonth->currentText(), QString("May"));
    }

    void labelAcceleratorsFocusTheirFields_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("Alt+M") << int(Qt::Key_M) << "ComboBoxMonth";
        QTest::newRow("Alt+Y") << int(Qt::Key_Y) << "SpinEditYear";
    }

    void labelAcceleratorsFocusTheirFields() {
        QFETCH(int, key);
        QFETCH(QString, field);
        ClickInto(FormZodiac->EditName);
        QTest::keyClick(FormZodiac, Qt::Key(key), Qt::AltModifier);
        auto* target = FindChildByName<QWidget>(FormZodiac, field);
        QVERIFY(target);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused == target || focused == target->focusProxy());
    }

    void altJDoesNothing() {
        ClickInto(FormZodiac->EditTime);
        const TDateFields before = DateFields();
        QTest::keyClick(FormZodiac, Qt::Key_J, Qt::AltModifier);
        QTest::qWait(200);
        QCOMPARE(QApplication::focusWidget(), FormZodiac->EditTime);
        QVERIFY(DateFields() == before);
    }

    void altSPressesShowJulianWithoutMovingTheFocus() {
        EnterDate(2000, 0, 1, "12:00:00");
        ClickInto(FormZodiac->EditTime);
        QTest::keyClick(FormZodiac, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(FormZodiac->EditJD->text(), QString("2451545"));
        QCOMPARE(QApplication::focusWidget(), FormZodiac->EditTime);
    }

    void conversionsLeaveTheListingAlone() {
        const QStringList listed = ListWith(TListingInput());
        EnterDate(1990, 4, 5, "6:00:00");
        QTest::mouseClick(FormZodiac->BtnShowJulian, Qt::LeftButton);
        QTest::mouseClick(FormZodiac->BtnShowDate, Qt::LeftButton);
        QCOMPARE(Lines(FormZodiac->ListBoxOrvanel), listed);
        QVERIFY(FormZodiac->BtnClearList->isEnabled());
    }
};

ORVANEL_TEST_MAIN(TestZodiacDateEntry)
#include "test_zodiac_dateentry.moc"
