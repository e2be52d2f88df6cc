#include "controls/SpinEdit.h"

#include "appearance/Accessibility.h"
#include "desktop/Handlers.h"
#include "rtl/FormatSettings.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Screen readers hear a spin button with its value and range.
class TAccessibleSpinEdit : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAccessibleSpinEdit(TSpinEdit* spinEdit)
        : QAccessibleWidget(spinEdit, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        // The text as typed, even when it is no number yet.
        return kind == QAccessible::Value ? Field()->Text() : QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return Field()->Value(); }
    void setCurrentValue(const QVariant& value) override { Field()->SetValue(value.toInt()); }
    QVariant maximumValue() const override { return Field()->MaxValue(); }
    QVariant minimumValue() const override { return Field()->MinValue(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TSpinEdit* Field() const { return static_cast<TSpinEdit*>(object()); }
};

void InstallSpinEditInterface() {
    InstallAccessibleInterface<TSpinEdit, TAccessibleSpinEdit>();
}

QToolButton* MakeStepButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The buttons step the edit; the focus stays with (or goes to) the edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(16);
    return button;
}

// Characters a whole-number field takes while typing: digits, signs, the decimal
// separator and control characters (Enter is refused by its key).
bool IsAcceptedCharacter(QChar character) {
    const char16_t code = character.unicode();
    return code < 0x20 || (code >= '0' && code <= '9') || code == '+' || code == '-' ||
           code == static_cast<unsigned char>(FormatSettings().DecimalSeparator);
}

// Enter, and keys that would type a refused character. Keys that type nothing
// (movement, Delete, modifiers) and Ctrl combinations (editing shortcuts, which
// type control characters) pass.
bool IsRefusedKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        return true;
    }
    if ((key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0 ||
        key.key() == Qt::Key_Delete || key.text().isEmpty()) {
        return false;
    }
    return !IsAcceptedCharacter(key.text().front());
}

// Window activation and popups move Qt's focus too; only a move between the
// controls of a window counts as entering or leaving the field.
bool IsFieldChange(const QFocusEvent& focus) {
    const Qt::FocusReason reason = focus.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace

TSpinEdit::TSpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QWidget(parent), FMinValue(minValue), FMaxValue(maxValue), FEdit(new QLineEdit(this)),
      FUp(MakeStepButton(this, "UpButton", Qt::UpArrow)),
      FDown(MakeStepButton(this, "DownButton", Qt::DownArrow)) {
    FEdit->setObjectName("Edit");
    // A label's accelerator focuses its buddy only when the buddy takes focus; the
    // proxy hands it on to the edit (and keeps the field once in the tab order).
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(FEdit);
    FEdit->installEventFilter(this);

    auto* buttons = new QVBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(FUp);
    buttons->addWidget(FDown);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FEdit);
    layout->addLayout(buttons);

    InstallSpinEditInterface();
    // A screen reader hears the new value however it came.
    connect(FEdit, &QLineEdit::textChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent changed(this, Value());
            QAccessible::updateAccessibility(&changed);
        }
    });
    ConnectHandler(FUp, &QToolButton::clicked, this, [this] { Step(1); });
    ConnectHandler(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
    SetValue(value);
}

int TSpinEdit::Value() const {
    bool isNumber = false;
    const int value = FEdit->text().toInt(&isNumber);
    return isNumber ? value : FMinValue;
}

void TSpinEdit::SetValue(int value) {
    FEdit->setText(QString::number(Clamped(value)));
}

QString TSpinEdit::Text() const {
    return FEdit->text();
}

void TSpinEdit::SetText(const QString& text) {
    FEdit->setText(text);
}

void TSpinEdit::SetAccessibleName(const QString& name) {
    setAccessibleName(name);
    FEdit->setAccessibleName(name);
    // An arrow has no text for a screen reader to speak.
    FUp->setAccessibleName("Increase " + name);
    FDown->setAccessibleName("Decrease " + name);
}

void TSpinEdit::SetAccessibleDescription(const QString& description) {
    setAccessibleDescription(description);
    FEdit->setAccessibleDescription(description);
}

int TSpinEdit::Clamped(long long value) const {
    return static_cast<int>(std::clamp<long long>(value, FMinValue, FMaxValue));
}

void TSpinEdit::Step(int delta) {
    if (!FEdit->hasFocus()) {
        FEdit->setFocus(Qt::MouseFocusReason);
    }
    SetValue(Clamped(static_cast<long long>(Value()) + delta));
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEdit) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        if (IsFieldChange(*static_cast<QFocusEvent*>(event))) {
            RunHandler(OnEnter);
        }
        break;
    case QEvent::FocusOut:
        if (IsFieldChange(*static_cast<QFocusEvent*>(event)) && Clamped(Value()) != Value()) {
            SetValue(Value());
        }
        break;
    case QEvent::KeyPress:
        return KeyPressed(*static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TSpinEdit::KeyPressed(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        Step(key.key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    if (IsRefusedKey(key)) {
        QApplication::beep();
        return true;
    }
    return false;
}

void NameAfter(TSpinEdit* spinEdit, const QString& caption) {
    spinEdit->SetAccessibleName(AccessibleCaption(caption));
}
