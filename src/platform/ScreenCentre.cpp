#include "platform/ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

int CentredStart(int screenExtent, int windowExtent) {
    return qMax((screenExtent - windowExtent) / 2, 0);
}

} // namespace

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.left() + CentredStart(area.width(), outer.width()),
                 area.top() + CentredStart(area.height(), outer.height()));
}

void ShowOverOnce(QWidget* window, const QWidget* owner, bool& placed) {
    if (!placed) {
        window->move(owner->frameGeometry().center() -
                     QPoint(window->width() / 2, window->height() / 2));
        placed = true;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
