#include "timeline/TimelineTip.h"

#include <QGuiApplication>
#include <QScreen>

TTimelineTip::TTimelineTip(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("TimelineTip");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    setTextFormat(Qt::PlainText);
}

void TTimelineTip::ShowAt(const QString& text, const QPoint& global) {
    setText(text);
    adjustSize();
    QPoint place = global;
    const QScreen* screen = QGuiApplication::screenAt(global);
    if (screen != nullptr) {
        const QRect room = screen->availableGeometry();
        place.setX(qBound(room.left(), place.x(), room.right() - width()));
        place.setY(qBound(room.top(), place.y(), room.bottom() - height()));
    }
    move(place);
    show();
    raise();
}
