#include "controls/MenuItems.h"

#include "desktop/Handlers.h"
#include "desktop/Hints.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace {

const char* const RadioGroupProperty = "orvanelRadioGroup";

bool IsRadioItem(const QAction* item) {
    return item->property(RadioGroupProperty).isValid();
}

int RadioGroupOf(const QAction* item) {
    return item->property(RadioGroupProperty).toInt();
}

// Clears the marks of the other radio-style items with item's group number in
// every menu that shows item.
void ClearRadioSiblings(QAction* item) {
    const int group = RadioGroupOf(item);
    for (QObject* shownIn : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(shownIn);
        if (menu == nullptr) {
            continue;
        }
        for (QAction* sibling : menu->actions()) {
            if (sibling != item && IsRadioItem(sibling) && RadioGroupOf(sibling) == group) {
                sibling->setChecked(false);
            }
        }
    }
}

} // namespace

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* item = caption == "-" ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

void ConnectMenuItem(QAction* item, std::function<void()> handler) {
    QObject::connect(item, &QAction::triggered, item,
                     [item, handler = std::move(handler)](bool checked) {
                         if (item->isCheckable()) {
                             item->setChecked(!checked);
                         }
                         RunHandler(handler);
                     });
}

void SetRadioItem(QAction* item, int groupIndex) {
    item->setCheckable(true);
    item->setProperty(RadioGroupProperty, groupIndex);
    // A group of this item alone, only so that menus draw its mark as a bullet;
    // it never clears another item's mark (SetItemChecked does that).
    auto* look = new QActionGroup(item);
    look->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    look->addAction(item);
}

void SetItemChecked(QAction* item, bool checked) {
    if (checked) {
        item->setCheckable(true);
    }
    item->setChecked(checked);
    if (checked && IsRadioItem(item)) {
        ClearRadioSiblings(item);
    }
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, bar);
    menu->setObjectName(name);
    bar->addMenu(menu);
    return menu;
}

QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                    const QKeySequence& shortcut, const QString& hint,
                    std::function<void()> handler) {
    QAction* item = AddMenuItem(menu, name, caption);
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    SetHint(item, hint);
    ConnectMenuItem(item, std::move(handler));
    return item;
}
