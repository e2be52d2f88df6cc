#include "appearance/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <set>

namespace {

// A drop-down list (not editable) that keeps its own name: its value is the
// selected item, its one child the list of items, and "show menu" opens it.
class TAccessibleDropDownList : public QAccessibleWidget {
public:
    explicit TAccessibleDropDownList(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? List()->currentText() : QAccessibleWidget::text(kind);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
        } else if (List()->view()->isVisible()) {
            List()->hidePopup();
        } else {
            List()->showPopup();
        }
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* DropDownListInterface(const QString& className, QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    if (className != QLatin1String("QComboBox") || list == nullptr || list->isEditable() ||
        list->accessibleName().isEmpty()) {
        return nullptr;
    }
    return new TAccessibleDropDownList(list);
}

// Names a drop-down list's popup view after the list at the moment Qt builds it:
// when the popup first opens or a screen reader first asks for its items. Qt puts
// the view into a popup frame, a child of the list, so the frame is watched from
// its creation until the view arrives in it. Start-up thus builds no popup.
class TPopupViewNamer : public QObject {
public:
    explicit TPopupViewNamer(QComboBox* list) : QObject(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            auto* view = qobject_cast<QAbstractItemView*>(child);
            if (view != nullptr) {
                view->setAccessibleName(List()->accessibleName());
                watched->removeEventFilter(this);
            } else if (watched == List() && child->isWidgetType()) {
                child->installEventFilter(this);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(parent()); }
};

bool HasPopupViewNamer(const QComboBox* list) {
    const QObjectList& children = list->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return dynamic_cast<const TPopupViewNamer*>(child) != nullptr;
    });
}

// Qt asks the factories installed last first, so this one, installed after the
// application's, is asked before Qt's own for a drop-down list.
void InstallDropDownListInterface() {
    InstallFactoryOnce(DropDownListInterface);
}

const char* const KWindowProperty = "orvanelAccessibleWindow";

QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && widget->isWindow() && widget->property(KWindowProperty).toBool()
               ? new QAccessibleWidget(widget, QAccessible::Window)
               : nullptr;
}

// Drops the interface Qt made and kept for object before it was given a role of
// ours: the next one asked for is made anew.
void DropMadeInterface(QObject* object) {
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
}

// A message label's text as the description of the focused control of its window,
// that control's own description kept to be given back.
class TMessageEcho : public QObject {
public:
    explicit TMessageEcho(QLabel* label) : QObject(label) {}

    void Show(const QString& message) {
        QWidget* focused = QApplication::focusWidget();
        const auto* label = static_cast<QLabel*>(parent());
        if (message.isEmpty() || focused == nullptr || focused->window() != label->window()) {
            focused = nullptr;
        }
        // The same message on the same field is not told again at every key.
        if (focused == FField && message == FMessage) {
            return;
        }
        if (FField != nullptr) {
            FField->setAccessibleDescription(FOwnDescription);
        }
        FField = focused;
        FMessage = message;
        if (focused != nullptr) {
            FOwnDescription = focused->accessibleDescription();
            focused->setAccessibleDescription(message);
        }
    }

private:
    QPointer<QWidget> FField;
    QString FOwnDescription;
    QString FMessage;
};

// Swallows the accelerator of the label it belongs to.
class TAcceleratorEater : public QObject {
public:
    explicit TAcceleratorEater(QLabel* label) : QObject(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Shortcut || QObject::eventFilter(watched, event);
    }
};

} // namespace

void NameStateLabel(QLabel* label, const QString& name) {
    label->setAccessibleName(name);
    label->setAccessibleDescription(label->text());
}

void NameMessageLabel(QLabel* label, const QString& name) {
    NameStateLabel(label, name);
    new TMessageEcho(label);
}

void ShowState(QLabel* label, const QString& text) {
    label->setText(text);
    if (label->accessibleDescription() != text) {
        label->setAccessibleDescription(text);
    }
    if (auto* echo = label->findChild<TMessageEcho*>(QString(), Qt::FindDirectChildrenOnly)) {
        echo->Show(text);
    }
}

void ExposeAsWindow(QWidget* window) {
    InstallFactoryOnce(WindowInterface);
    window->setProperty(KWindowProperty, true);
    DropMadeInterface(window);
}

void RelateWithoutAccelerator(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    new TAcceleratorEater(label);
}

QString AccessibleCaption(const QString& caption) {
    QString name;
    name.reserve(caption.size());
    for (qsizetype k = 0; k < caption.size(); ++k) {
        // "&x" is spoken "x", and "&&" a single "&".
        if (caption[k] == QLatin1Char('&') && k + 1 < caption.size()) {
            ++k;
        }
        name.append(caption[k]);
    }
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.trimmed();
}

void NameAfter(QWidget* control, const QString& caption) {
    control->setAccessibleName(AccessibleCaption(caption));
}

void NameAfter(QComboBox* list, const QString& caption) {
    InstallDropDownListInterface();
    const QString name = AccessibleCaption(caption);
    list->setAccessibleName(name);
    if (QAbstractItemView* view = list->findChild<QAbstractItemView*>(); view != nullptr) {
        view->setAccessibleName(name);
    } else if (!HasPopupViewNamer(list)) {
        new TPopupViewNamer(list);
    }
    // Filling the list raised accessibility events, for which Qt made and kept an
    // interface of its own: dropped, the next one asked for is ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
    if (made != nullptr && dynamic_cast<TAccessibleDropDownList*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void InstallFactoryOnce(QAccessible::InterfaceFactory factory) {
    static std::set<QAccessible::InterfaceFactory> installed;
    if (installed.insert(factory).second) {
        QAccessible::installFactory(factory);
    }
}

QWindow* TAccessibleViewItem::window() const {
    return FItemView->window()->windowHandle();
}

QAccessibleInterface* TAccessibleViewItem::parent() const {
    return QAccessible::queryAccessibleInterface(FItemView.data());
}

QAccessible::State TAccessibleViewItem::ItemState(bool current) const {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = current;
    state.focused = current && FItemView != nullptr && FItemView->hasFocus();
    return state;
}
