#include "desktop/Hints.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

// Our own property: Qt's toolTip and statusTip would show the text by themselves.
const char* const HintProperty = "orvanelHint";

// A disabled widget gives way to its parent, as a disabled window does not take
// the pointer; a label is no window of its own and is hit even when disabled, as
// long as the widget holding it takes the pointer.
bool TakesPointer(const QWidget* widget) {
    if (widget->isEnabled()) {
        return true;
    }
    const QWidget* holder = widget->parentWidget();
    return qobject_cast<const QLabel*>(widget) != nullptr &&
           (holder == nullptr || holder->isEnabled());
}

} // namespace

void SetHint(QObject* controlOrAction, const QString& hint) {
    controlOrAction->setProperty(HintProperty, hint);
    // The status line shows a hint only under the pointer; a screen reader speaks
    // it as the description of the control, and of the part of it that takes the
    // focus (the edit of a spin edit).
    if (auto* widget = qobject_cast<QWidget*>(controlOrAction)) {
        widget->setAccessibleDescription(LongHint(hint));
        if (QWidget* focusPart = widget->focusProxy(); focusPart != nullptr) {
            focusPart->setAccessibleDescription(LongHint(hint));
        }
    }
}

QString HintOf(const QObject* controlOrAction) {
    return controlOrAction->property(HintProperty).toString();
}

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString PointerHintFor(const QObject* widget) {
    const QObject* current = widget;
    while (current != nullptr) {
        const auto* asWidget = qobject_cast<const QWidget*>(current);
        if (asWidget == nullptr || TakesPointer(asWidget)) {
            break;
        }
        current = current->parent();
    }
    for (; current != nullptr; current = current->parent()) {
        const QString hint = HintOf(current);
        if (!hint.isEmpty()) {
            return LongHint(hint);
        }
        const auto* asWidget = qobject_cast<const QWidget*>(current);
        if (asWidget != nullptr && asWidget->isWindow()) {
            break;
        }
    }
    return QString();
}
