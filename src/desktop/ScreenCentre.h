#pragma once
// Places a window in the centre of the primary screen: left = (screen width -
// window width) / 2 and top = (screen height - window height) / 2, halves taken
// toward zero, each raised to 0 when negative. Window sizes are outer sizes.

#include <QObject>

class QKeyEvent;
class QWidget;

void CentreOnScreen(QWidget* window);

// Keeps a window's outer size under a window manager. The manager's frame exists
// only once the window is shown, so a window sized (to its outer size) and
// centred before has the frame added around it and sits low; when the frame
// first appears, this takes the frame off the client and centres the window
// again (once; a maximised or minimised window is left alone). Owned by window.
class TFrameFit : public QObject {
public:
    explicit TFrameFit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
};

// A plain Escape hides window, which keeps its fields for its next showing; true
// when it did, so that the key goes no further.
bool HideOnEscape(QWidget* window, const QKeyEvent& event);

// Shows window, over the centre of owner (if any) and on its screen the first time
// (placed false; it becomes true), made no larger than that screen, and from then
// on where the user left it, and brings it to the front.
void ShowOverOnce(QWidget* window, const QWidget* owner, bool& placed);
