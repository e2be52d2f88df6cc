#pragma once
// Hints live with their control or menu item (never as tooltips or status tips);
// the application shows them in the main window's status line.

#include <QString>
#include <functional>

class QObject;

// A widget's hint is its accessible description too (the part after "|"), and
// that of its focus proxy, the part that takes the focus (a spin edit's edit).
void SetHint(QObject* controlOrAction, const QString& hint);
QString HintOf(const QObject* controlOrAction);
// The part of a hint after its first "|", or the whole hint without one.
QString LongHint(const QString& hint);

// The hint of a widget for the status line: its own, else its parents' outward to
// its window; a disabled widget counts as its parent; the part after the first
// "|" when there is one.
QString PointerHintFor(const QObject* widget);

// What the menus' hints drive: the shown hint, and the help topic that F1 asks for
// while a menu is open. Both run as handlers.
struct TMenuHintTarget {
    std::function<void(const QString& hint)> ShowHint;
    std::function<void()> AskForHelp;
};
