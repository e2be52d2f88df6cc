#pragma once
// Menu items: commands run through the error box, and radio-style marks that
// only the program's handlers set (a trigger never toggles a mark by itself).

#include <QString>
#include <functional>

class QAction;
class QMenu;

// Adds an item with its objectName; "-" adds a separator.
QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption);
// Runs handler when the item is chosen; undoes Qt's own toggle of a mark first.
void ConnectMenuItem(QAction* item, std::function<void()> handler);
// Makes an item radio-style with a group number.
void SetRadioItem(QAction* item, int groupIndex);
// Sets an item's mark; marking a radio-style item clears the marks of the other
// radio-style items of its menu with the same group number.
void SetItemChecked(QAction* item, bool checked);
