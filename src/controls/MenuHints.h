#pragma once
// Menus show the hints of their items in the status line as the pointer or the
// keyboard highlights them, and F1 in an open menu asks for help.

#include "desktop/Hints.h"

class QMenu;
class QMenuBar;

// A menu of the main window: a highlighted item shows its hint (the part after "|"
// when fullText is false); opening and closing the menu, and the pointer on a
// separator, a disabled item or off the items, show the empty hint; F1 while it
// is open asks for help.
void InstallMenuHints(QMenu* menu, bool fullText, const TMenuHintTarget& target);
// The main window's menu bar: a highlighted top-level item shows its hint as
// InstallMenuHints does, and every menu of the bar gets InstallMenuHints(menu, false).
// Call it once the menus are complete.
void InstallMenuBarHints(QMenuBar* menuBar, const TMenuHintTarget& target);
