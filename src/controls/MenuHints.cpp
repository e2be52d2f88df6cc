#include "controls/MenuHints.h"

#include "desktop/Handlers.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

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
