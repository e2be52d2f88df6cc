#include "platform/Hints.h"

#include "platform/Handlers.h"
#include "platform/SpinEdit.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <utility>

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

void ShowHint(const TMenuHintTarget& target, const QString& hint);

// F1 while a menu is open asks for the program's help topic. The pointer on
// something that is no item to choose (a separator, a disabled item, the menu's
// own title or anywhere else off the items) shows the empty hint: Qt reports only
// items it highlights.
class TMenuWatch : public QObject {
public:
    TMenuWatch(QMenu* menu, const TMenuHintTarget& target)
        : QObject(menu), FMenu(menu), FTarget(target) {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            RunHandler(FTarget.AskForHelp);
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QAction* under = FMenu->actionAt(at);
            if (under == nullptr || under->isSeparator() || !under->isEnabled()) {
                ShowHint(FTarget, QString());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu* FMenu;
    TMenuHintTarget FTarget;
};

void ShowHint(const TMenuHintTarget& target, const QString& hint) {
    RunHandler([&target, &hint] {
        if (target.ShowHint) {
            target.ShowHint(hint);
        }
    });
}

} // namespace

void SetHint(QObject* controlOrAction, const QString& hint) {
    controlOrAction->setProperty(HintProperty, hint);
    // The status line shows a hint only under the pointer; a screen reader speaks
    // it as the description of the control, or of the edit of a spin edit, which
    // is what takes the focus.
    if (auto* spinEdit = qobject_cast<TSpinEdit*>(controlOrAction)) {
        spinEdit->SetAccessibleDescription(LongHint(hint));
    } else if (auto* widget = qobject_cast<QWidget*>(controlOrAction)) {
        widget->setAccessibleDescription(LongHint(hint));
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

void InstallMenuHints(QMenu* menu, bool fullText, const TMenuHintTarget& target) {
    QObject::connect(menu, &QMenu::hovered, menu, [fullText, target](QAction* item) {
        const QString hint = HintOf(item);
        ShowHint(target, fullText ? hint : LongHint(hint));
    });
    // Opening, nothing is highlighted yet: the hint before (the list's, say) goes.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [target] { ShowHint(target, QString()); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [target] { ShowHint(target, QString()); });
    new TMenuWatch(menu, target);
    for (QAction* item : menu->actions()) {
        if (item->menu() != nullptr) {
            InstallMenuHints(item->menu(), fullText, target);
        }
    }
}

void InstallMenuBarHints(QMenuBar* menuBar, const TMenuHintTarget& target) {
    QObject::connect(menuBar, &QMenuBar::hovered, menuBar,
                     [target](QAction* item) { ShowHint(target, LongHint(HintOf(item))); });
    for (QAction* item : menuBar->actions()) {
        if (item->menu() != nullptr) {
            InstallMenuHints(item->menu(), false, target);
        }
    }
}
