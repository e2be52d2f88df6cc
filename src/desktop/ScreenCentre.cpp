#include "desktop/ScreenCentre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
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
    const QEvent::Type type = event->type();
    // Asking for the frame may ask the window system (a round trip under X): only
    // the events that can bring a frame ask.
    if (watched != FWindow ||
        (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)) {
        return false;
    }
    const QSize frame = FWindow->frameGeometry().size() - FWindow->size();
    if (type == QEvent::Show && !frame.isNull()) {
        // The platform knew the frame in advance: the window was placed with it.
        FWindow->removeEventFilter(this);
    } else if (type != QEvent::Show && FWindow->isVisible() && !frame.isNull()) {
        FWindow->removeEventFilter(this);
        if (FWindow->windowState() == Qt::WindowNoState) {
            FWindow->resize(FWindow->size() - frame);
            CentreOnScreen(FWindow);
        }
    }
    return false;
}

bool HideOnEscape(QWidget* window, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape || event.modifiers() != Qt::NoModifier) {
        return false;
    }
    window->hide();
    return true;
}

void ShowOverOnce(QWidget* window, const QWidget* owner, bool& placed) {
    if (!placed && owner != nullptr) {
        const QScreen* screen = owner->screen();
        // Not yet shown, the window has no frame of its own: the owner's stands in.
        const QSize frame = owner->frameGeometry().size() - owner->size();
        if (screen != nullptr) {
            // A window made larger than the screen gets what the screen has, a pixel
            // less for the rounding of logical sizes at a fractional scale.
            const QSize room = screen->availableGeometry().size() - frame - QSize(1, 1);
            window->resize(window->size().boundedTo(room));
        }
        QRect place(QPoint(), window->size() + frame);
        place.moveCenter(owner->frameGeometry().center());
        // Kept on the owner's screen, title bar and frame included.
        if (screen != nullptr) {
            const QRect area = screen->availableGeometry();
            place.moveLeft(
                qBound(area.left(), place.left(), qMax(area.left(), area.right() - place.width())));
            place.moveTop(
                qBound(area.top(), place.top(), qMax(area.top(), area.bottom() - place.height())));
        }
        window->move(place.topLeft());
        placed = true;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
