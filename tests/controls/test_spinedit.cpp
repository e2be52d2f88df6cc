// The whole-number field: reading, clamping, stepping, the key filter and the
// focus events.

#include "controls/SpinEdit.h"
#include "desktop/Application.h"
#include "rtl/Errors.h"
#include "rtl/FormatSettings.h"
#include "support/GuiTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

// A window with a labelled spin edit (the year field's range) and a second field
// to move the focus to.
struct TSpinWindow {
    // Owns the label, the spin edit and the other field through Qt's parent links, so the pointers
    // below stay valid as long as the struct does.
    QWidget Window;
    QLabel* Label;
    TSpinEdit* Spin;
    QLineEdit* Other;
    // Counts the OnEnter events of the spin edit, unless a test puts in a handler of its own.
    int Entered = 0;

    // The order of creation is also the tab order: the spin edit, then Other, then round to the
    // spin edit again. TabVisitsTheFieldOnce depends on it.
    TSpinWindow() {
        auto* layout = new QVBoxLayout(&Window);
        Label = new QLabel("&Year:", &Window);
        Spin = new TSpinEdit(-4712, 10000, 1, &Window);
        Spin->setObjectName("SpinEditYear");
        // The buddy is the spin edit itself, not the line edit within it; Alt+Y must still end up
        // in the line edit.
        Label->setBuddy(Spin);
        Other = new QLineEdit(&Window);
        layout->addWidget(Label);
        layout->addWidget(Spin);
        layout->addWidget(Other);
        // Keeps the address of this struct. The QWidget member rules out copying, so the address
        // stays right.
        Spin->OnEnter = [this] { ++Entered; };
    }

    // Returns false if the window does not become active or Other does not get the focus. Callers
    // check the result, as the focus tests mean nothing without an active window.
    bool Show() {
        Window.show();
        QApplication::setActiveWindow(&Window);
        if (!QTest::qWaitForWindowActive(&Window)) {
            return false;
        }
        // Puts the focus outside the spin edit, so that moving it there afterwards is a real
        // entry.
        Other->setFocus();
        return Other->hasFocus();
    }
};

// Tests of text and range use a bare TSpinEdit. Those that need focus to come from or go to
// another field use TSpinWindow.
class TestSpinEdit : public QObject {
    Q_OBJECT
private slots:
    void init() {
        FakeDesktop().Reset();
        // TypingFiltersKeys changes the decimal separator in settings that the whole program
        // shares. The copy lets cleanup put them back, even after a failed check.
        FSaved = FormatSettings();
    }
    void cleanup() { FormatSettings() = FSaved; }

    void ValueReadsTheTextAsTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "2024" << 2024;
        QTest::newRow("plus sign") << "+17" << 17;
        QTest::newRow("minus sign") << "-4000" << -4000;
        // Reading does not clamp: 20000 is reported although the maximum is 10000. Clamping
        // happens in SetValue, on stepping and on leaving the field.
        QTest::newRow("above the range, as typed") << "20000" << 20000;
        QTest::newRow("below the range, as typed") << "-9999" << -9999;
        // Text that is no whole number reads as the minimum, -4712, and not as the start value 1
        // or as zero.
        QTest::newRow("empty is the minimum") << "" << -4712;
        QTest::newRow("letters are the minimum") << "abc" << -4712;
        QTest::newRow("a fraction is the minimum") << "12.5" << -4712;
        QTest::newRow("a lone sign is the minimum") << "-" << -4712;
        // One more than the largest 32-bit number, so it counts as no number. The next row still
        // fits and is reported, far outside the range as it is.
        QTest::newRow("beyond 32 bits is the minimum") << "2147483648" << -4712;
        QTest::newRow("largest 32-bit number") << "2147483647" << 2147483647;
    }
    void ValueReadsTheTextAsTyped() {
        QFETCH(QString, text);
        QFETCH(int, value);
        TSpinEdit spin(-4712, 10000, 1);
        spin.SetText(text);
        QCOMPARE(spin.Value(), value);
        // Reading must leave the text as it was typed, even where the value falls back to the
        // minimum.
        QCOMPARE(spin.Text(), text);
    }

    void SetValueClampsAndShowsDecimalText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("inside") << 15 << "15";
        QTest::newRow("lower bound") << 1 << "1";
        QTest::newRow("below") << 0 << "1";
        // The smallest 32-bit number, written as a subtraction because 2147483648 alone does not
        // fit an int.
        QTest::newRow("far below") << -2147483647 - 1 << "1";
        QTest::newRow("above") << 32 << "31";
        QTest::newRow("far above") << 2147483647 << "31";
    }
    void SetValueClampsAndShowsDecimalText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        TSpinEdit day(1, 31, 1);
        // The range is 1 to 31, so 32 shows as "31" and 0 as "1".
        day.SetValue(value);
        QCOMPARE(day.Text(), text);
    }

    void ConstructionShowsTheClampedStartValue() {
        TSpinEdit periods(1, 200, 6);
        QCOMPARE(periods.Text(), QString("6"));
        // The start value goes through the same clamping: 500 in a range up to 200 shows as "200".
        TSpinEdit clamped(1, 200, 500);
        QCOMPARE(clamped.Text(), QString("200"));
    }

    // The text is rewritten only when it is a number outside the range.
    void LeavingTheFieldClampsOnlyNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("above the range") << "20000"
                                         << "10000";
        QTest::newRow("below the range") << "-5000"
                                         << "-4712";
        QTest::newRow("inside stays") << "1999"
                                      << "1999";
        // 12 lies in the range, so the text is left alone and the plus sign survives; writing the
        // value back would have made it "12".
        QTest::newRow("plus sign inside stays as typed") << "+12"
                                                         << "+12";
        // Value would read this as -4712, but leaving the field does not write that over what was
        // typed.
        QTest::newRow("no number stays") << "abc"
                                         << "abc";
        QTest::newRow("empty stays") << ""
                                     << "";
    }
    void LeavingTheFieldClampsOnlyNumbers() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        TSpinWindow window;
        QVERIFY(window.Show());
        // The focus has to be in the field first, since it is the loss of focus that triggers the
        // clamping.
        window.Spin->setFocus();
        QVERIFY(window.Spin->Edit()->hasFocus());
        window.Spin->SetText(typed);
        // Moves the focus at once, so the clamped text can be checked on the next line without
        // waiting.
        window.Other->setFocus();
        QCOMPARE(window.Spin->Text(), left);
    }

    // A step reads the value, adds or subtracts one and clamps the result before showing it.
    void StepsByOneWithinTheRange_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("up") << "5" << int(Qt::Key_Up) << "6";
        QTest::newRow("down") << "5" << int(Qt::Key_Down) << "4";
        QTest::newRow("up at the maximum") << "10000" << int(Qt::Key_Up) << "10000";
        QTest::newRow("down at the minimum") << "-4712" << int(Qt::Key_Down) << "-4712";
        // 20000 plus one is still above the range, so one step up lands on 10000.
        QTest::newRow("up from above the range") << "20000" << int(Qt::Key_Up) << "10000";
        // "x" reads as the minimum, so up gives -4712 + 1 = -4711. Down would give -4713, which is
        // clamped back to -4712.
        QTest::newRow("up from no number starts at the minimum")
            << "x" << int(Qt::Key_Up) << "-4711";
        QTest::newRow("down from no number stays at the minimum")
            << "x" << int(Qt::Key_Down) << "-4712";
    }
    void StepsByOneWithinTheRange() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, result);
        TSpinEdit spin(-4712, 10000, 1);
        spin.SetText(start);
        // The key goes to the inner line edit, where the focus is when a user types.
        QTest::keyClick(spin.Edit(), Qt::Key(key));
        QCOMPARE(spin.Text(), result);
    }

    void ButtonsStepAndFocusTheField() {
        TSpinWindow window;
        QVERIFY(window.Show());
        // The buttons are reached by object name, so renaming them in the control makes this
        // lookup return null and the check below fail.
        auto* up = window.Spin->findChild<QToolButton*>("UpButton");
        auto* down = window.Spin->findChild<QToolButton*>("DownButton");
        QVERIFY(up && down);
        // One below the maximum: the first click up reaches 10000 and the second has to stay
        // there.
        window.Spin->SetValue(9999);
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(window.Spin->Text(), QString("10000"));
        QVERIFY(window.Spin->Edit()->hasFocus());
        // Clicking a button moves the focus into the field, which counts as one entry. The later
        // clicks find the focus already there, so the count is still 1 at the end.
        QCOMPARE(window.Entered, 1);
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(window.Spin->Text(), QString("10000"));
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(window.Spin->Text(), QString("9999"));
        QCOMPARE(window.Entered, 1);
    }

    // The field starts with "12" and the caret behind it, so an accepted character is appended and
    // a refused one leaves "12".
    void TypingFiltersKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<char>("decimalSeparator");
        QTest::addColumn<QString>("result");
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << '.' << "127";
        // The filter looks at the character alone and not at the text it would produce, so a sign
        // is let through even after the digits.
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+" << '.' << "12+";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << '.' << "12-";
        // The current decimal separator is let through although the field holds whole numbers. The
        // rows with point and comma show that the filter follows the setting.
        QTest::newRow("decimal separator") << int(Qt::Key_Period) << "." << '.' << "12.";
        QTest::newRow("comma while the separator is a point")
            << int(Qt::Key_Comma) << "," << '.' << "12";
        QTest::newRow("comma as the separator") << int(Qt::Key_Comma) << "," << ',' << "12,";
        QTest::newRow("point while the separator is a comma")
            << int(Qt::Key_Period) << "." << ',' << "12";
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << '.' << "12";
        QTest::newRow("blank") << int(Qt::Key_Space) << " " << '.' << "12";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << '.' << "1";
        // The caret is behind the last digit, so Delete has nothing to remove.
        // DeleteAndMovementKeysPass shows it working with the caret at the start.
        QTest::newRow("delete before the end does nothing")
            << int(Qt::Key_Delete) << "\x7f" << '.' << "12";
    }
    void TypingFiltersKeys() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(char, decimalSeparator);
        QFETCH(QString, result);
        // Set before the key is sent, as the filter must use the separator in force at that
        // moment.
        FormatSettings().DecimalSeparator = decimalSeparator;
        TSpinEdit spin(-4712, 10000, 12);
        spin.Edit()->setCursorPosition(2);
        // Built by hand so that key and text are exactly those of the row, including the control
        // characters that Backspace and Delete carry.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(spin.Edit(), &press);
        QCOMPARE(spin.Text(), result);
    }

    void EnterIsRefused() {
        TSpinEdit spin(1, 31, 12);
        // QLineEdit emits returnPressed when it handles Return or the keypad's Enter, so a count
        // of 0 shows that both keys were stopped before reaching it.
        QSignalSpy returned(spin.Edit(), &QLineEdit::returnPressed);
        QTest::keyClick(spin.Edit(), Qt::Key_Return);
        QTest::keyClick(spin.Edit(), Qt::Key_Enter);
        QCOMPARE(returned.count(), 0);
        QCOMPARE(spin.Text(), QString("12"));
    }

    void EditingShortcutsPass() {
        TSpinEdit spin(1, 31, 12);
        // Carries the text "a", which the filter refuses as a plain letter; with Ctrl held it must
        // pass as a shortcut. The cut that follows removes the selected "12", so the empty text
        // proves that both worked.
        QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "a");
        QApplication::sendEvent(spin.Edit(), &selectAll);
        QKeyEvent cut(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, "x");
        QApplication::sendEvent(spin.Edit(), &cut);
        QCOMPARE(spin.Text(), QString());
    }

    void DeleteAndMovementKeysPass() {
        TSpinEdit spin(1, 31, 12);
        spin.Edit()->setCursorPosition(2);
        // Home puts the caret before the 1, so the Delete that follows removes it and "2" remains.
        QTest::keyClick(spin.Edit(), Qt::Key_Home);
        QTest::keyClick(spin.Edit(), Qt::Key_Delete);
        QCOMPARE(spin.Text(), QString("2"));
    }

    void LabelAcceleratorFocusesTheFieldAndRunsOnEnter() {
        TSpinWindow window;
        QVERIFY(window.Show());
        // Y is the letter marked in "&Year:". The key is sent to the window, while the focus is in
        // Other.
        QTest::keyClick(&window.Window, Qt::Key_Y, Qt::AltModifier);
        QVERIFY(window.Spin->Edit()->hasFocus());
        QCOMPARE(window.Entered, 1);
    }

    void TabVisitsTheFieldOnce() {
        TSpinWindow window;
        QVERIFY(window.Show());
        // Other is last in the tab order, so Tab wraps round to the spin edit. The second Tab must
        // come back to Other without stopping at the two buttons.
        QTest::keyClick(window.Other, Qt::Key_Tab);
        QVERIFY(window.Spin->Edit()->hasFocus());
        QTest::keyClick(window.Spin->Edit(), Qt::Key_Tab);
        QVERIFY(window.Other->hasFocus());
        QCOMPARE(window.Entered, 1);
    }

    void WindowActivationIsNoEntering() {
        TSpinWindow window;
        QVERIFY(window.Show());
        // Qt gives this reason when the whole window becomes active again, which is not the user
        // entering the field.
        QFocusEvent activated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        // Both events are sent straight to the line edit without moving the focus, so they differ
        // only in their reason. The one with the tab reason accounts for the count of 1.
        QApplication::sendEvent(window.Spin->Edit(), &activated);
        QFocusEvent tabbed(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(window.Spin->Edit(), &tabbed);
        QCOMPARE(window.Entered, 1);
    }

    void AnErrorOnEnteringReachesTheErrorBox() {
        Application->SetTitle("Spin Title");
        TSpinWindow window;
        // Replaces the counting handler before the window is shown, so Entered stays unused in
        // this test.
        window.Spin->OnEnter = [] { throw EConvertError("'x' is not a valid time"); };
        QVERIFY(window.Show());
        // The handler throws during the focus change. The error must be caught there and shown,
        // and the field still keeps the focus it has just received.
        window.Spin->setFocus();
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        const TFakeDesktop::TMessage& box = FakeDesktop().Messages().front();
        // The box closes the message with a full stop that the thrown text does not have.
        QCOMPARE(box.Text, QString("'x' is not a valid time."));
        QCOMPARE(box.Caption, QString("Spin Title"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QVERIFY(window.Spin->Edit()->hasFocus());
    }

private:
    // A copy of the whole settings, so cleanup also restores any other field that a test may
    // change.
    TFormatSettings FSaved;
};

ORVANEL_TEST_MAIN(TestSpinEdit)
#include "test_spinedit.moc"
