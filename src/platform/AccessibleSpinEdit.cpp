#include "platform/AccessibleSpinEdit.h"

#include "platform/SpinEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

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

QAccessibleInterface* SpinEditInterface(const QString& className, QObject* object) {
    auto* spinEdit = qobject_cast<TSpinEdit*>(object);
    return className == QLatin1String("TSpinEdit") && spinEdit != nullptr
               ? new TAccessibleSpinEdit(spinEdit)
               : nullptr;
}

} // namespace

void InstallSpinEditInterface(TSpinEdit* spinEdit) {
    static const bool installed = [] {
        QAccessible::installFactory(SpinEditInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface Qt made for it before (for an event while a screen reader ran)
    // is dropped, so the next one asked for is ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(spinEdit);
    if (made != nullptr && dynamic_cast<TAccessibleSpinEdit*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}
