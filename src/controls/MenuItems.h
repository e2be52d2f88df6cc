#pragma once
// Menu items: commands run through the error box, and radio-style marks that
// only the program's handlers set (a trigger never toggles a mark by itself).

#include <QString>
#include <functional>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;

// Adds a menu with its objectName to the end of bar.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption);
// Adds an item with its objectName; "-" adds a separator.
QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption);
// Adds a command: an item with its shortcut (which works while its window has the
// focus), its hint, and handler run when it is chosen.
QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                    const QKeySequence& shortcut, const QString& hint,
                    std::function<void()> handler);
// Runs handler when the item is chosen; undoes Qt's own toggle of a mark first.
void ConnectMenuItem(QAction* item, std::function<void()> handler);
// Makes an item radio-style with a group number.
void SetRadioItem(QAction* item, int groupIndex);
// Sets an item's mark; marking a radio-style item clears the marks of the other
// radio-style items of its menu with the same group number.
void SetItemChecked(QAction* item, bool checked);
