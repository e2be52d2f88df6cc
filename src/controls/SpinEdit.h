#pragma once
// An edit box for a whole number with up and down buttons and a range.
//  - Value(): the text read as a whole number; a text that is no whole number
//    reads as MinValue; a typed number is read as typed, even out of range.
//  - SetValue(): clamps into the range and shows the decimal text.
//  - Losing the focus clamps an out-of-range number (other text stays).
//  - Up/down keys and buttons step by 1 within the range.
//  - Typing accepts digits, "+", "-", the decimal separator and control keys
//    other than Enter; any other key is refused with a beep.

#include <QWidget>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QToolButton;

class TSpinEdit : public QWidget {
    Q_OBJECT
public:
    TSpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

    int MinValue() const { return FMinValue; }
    int MaxValue() const { return FMaxValue; }
    int Value() const;
    void SetValue(int value);
    QString Text() const;
    void SetText(const QString& text);
    QLineEdit* Edit() const { return FEdit; }
    // The name a screen reader speaks for the field and its edit; the step
    // buttons become "Increase <name>" and "Decrease <name>".
    void SetAccessibleName(const QString& name);
    // The description a screen reader speaks for the field and its edit.
    void SetAccessibleDescription(const QString& description);

    // Runs (through the error box) each time the focus enters the field.
    std::function<void()> OnEnter;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // True when the key was handled here (a step or a refused key).
    bool KeyPressed(const QKeyEvent& key);
    void Step(int delta);
    int Clamped(long long value) const;

    int FMinValue;
    int FMaxValue;
    QLineEdit* FEdit;
    QToolButton* FUp;
    QToolButton* FDown;
};

// Names a spin edit, the edit inside it that takes the focus, and its step
// buttons ("Increase Day", "Decrease Day"), after its label's caption.
void NameAfter(TSpinEdit* spinEdit, const QString& caption);
