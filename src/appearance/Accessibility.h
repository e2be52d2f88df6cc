#pragma once
// Names for screen readers. A control is named after the caption of its label,
// or its own caption, as it should be spoken: without the accelerator's "&"
// ("&&" stays one "&") and without a trailing ":". Naming adds no label buddy,
// so the accelerators stay as they are, and never touches toolTip or statusTip.

#include <QAccessible>
#include <QLatin1String>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QWidget;

// "&Julian Date:" -> "Julian Date"; "Show &Date" -> "Show Date".
QString AccessibleCaption(const QString& caption);

// Names control after caption.
void NameAfter(QWidget* control, const QString& caption);
// Names a drop-down list and its list of items. On Linux, Qt speaks a drop-down
// list's selected item as its name; a named one here keeps its name, and the
// selected item is its value.
void NameAfter(QComboBox* list, const QString& caption);

// A label that shows a state or a message: its name says what it shows (name), and
// what it shows is its description, read after the name; ShowState keeps the two
// together, and a change of the description is an event screen readers hear.
void NameStateLabel(QLabel* label, const QString& name);
void ShowState(QLabel* label, const QString& text);
// A state label whose text is a message about what is typed: besides, the message
// describes the control of its window that has the focus while it shows, as a form
// relates an error to its field; a screen reader speaks a change of the focused
// control's description, never one of a label beside it. The control's own
// description comes back when the message goes or moves on.
void NameMessageLabel(QLabel* label, const QString& name);

// Exposes a top-level widget of our own as a window (a frame) named by its title, as
// a main window or a dialog is; a plain QWidget would be a "filler".
void ExposeAsWindow(QWidget* window);

// Relates label to control for screen readers (label for, labelled by) while its
// accelerator letter stays underlined and does nothing.
void RelateWithoutAccelerator(QLabel* label, QWidget* control);

// Installs factory for Qt's accessibility once, however often it is asked for:
// Qt asks every installed factory for every interface it makes.
void InstallFactoryOnce(QAccessible::InterfaceFactory factory);

// Gives every widget of class TWidget (not of a class derived from it) the
// accessible interface TInterface, made with the widget.
template <class TWidget, class TInterface> void InstallAccessibleInterface() {
    InstallFactoryOnce([](const QString& className, QObject* object) -> QAccessibleInterface* {
        auto* widget = qobject_cast<TWidget*>(object);
        return widget != nullptr &&
                       className == QLatin1String(TWidget::staticMetaObject.className())
                   ? new TInterface(widget)
                   : nullptr;
    });
}

// A part of a painted view that has no widget of its own (a point, a bar): a
// selectable list item under the view's interface, with no children.
class TAccessibleViewItem : public QAccessibleInterface {
public:
    explicit TAccessibleViewItem(QWidget* view) : FItemView(view) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Selectable and focusable; selected when current, focused when the view has
    // the focus too.
    QAccessible::State ItemState(bool current) const;

private:
    QPointer<QWidget> FItemView;
};
