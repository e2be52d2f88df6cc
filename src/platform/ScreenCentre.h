#pragma once
// Places a window in the centre of the primary screen: left = (screen width -
// window width) / 2 and top = (screen height - window height) / 2, halves taken
// toward zero, each raised to 0 when negative. Window sizes are outer sizes.

class QWidget;

void CentreOnScreen(QWidget* window);

// Shows window, over the centre of owner the first time (placed false; it becomes
// true) and from then on where the user left it, and brings it to the front.
void ShowOverOnce(QWidget* window, const QWidget* owner, bool& placed);
