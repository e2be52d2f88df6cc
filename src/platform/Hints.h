#pragma once
// Hints live with their control or menu item (never as tooltips or status tips);
// the application shows them in the main window's status line.

#include <QString>
#include <functional>

class QObject;
class QMenu;
class QMenuBar;

// A widget's hint is its accessible description too (the part after "|"); a spin
// edit's is its edit's as well.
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

// A menu of the main window: a highlighted item shows its hint (the part after "|"
// when fullText is false); opening and closing the menu, and the pointer on a
// separator, a disabled item or off the items, show the empty hint; F1 while it
// is open asks for help.
void InstallMenuHints(QMenu* menu, bool fullText, const TMenuHintTarget& target);
// The main window's menu bar: a highlighted top-level item shows its hint as
// InstallMenuHints does, and every menu of the bar gets InstallMenuHints(menu, false).
// Call it once the menus are complete.
void InstallMenuBarHints(QMenuBar* menuBar, const TMenuHintTarget& target);
