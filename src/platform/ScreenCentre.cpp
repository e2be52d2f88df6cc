#include "platform/ScreenCentre.h"

#include <QEvent>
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

TFrameFit::TFrameFit(QWidget* window) : QObject(window), FWindow(window) {
    window->installEventFilter(this);
}

bool TFrameFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FWindow) {
        return false;
    }
    const QSize frame = FWindow->frameGeometry().size() - FWindow->size();
    if (event->type() == QEvent::Show && !frame.isNull()) {
        // The platform knew the frame in advance: the window was placed with it.
        FWindow->removeEventFilter(this);
    } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
               FWindow->isVisible() && !frame.isNull()) {
        FWindow->removeEventFilter(this);
        if (FWindow->windowState() == Qt::WindowNoState) {
            FWindow->resize(FWindow->size() - frame);
            CentreOnScreen(FWindow);
        }
    }
    return false;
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
