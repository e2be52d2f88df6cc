#include "forms/HyperlinkLabel.h"

#include "platform/Desktop.h"
#include "platform/Handlers.h"

#include <QMouseEvent>

THyperlinkLabel::THyperlinkLabel(QWidget* parent) : QLabel(parent) {
    // Plain text: the caption is shown as written, never as rich text.
    setTextFormat(Qt::PlainText);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(linkPalette);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
}

void THyperlinkLabel::SetURL(const QString& url) {
    if (url == FURL) {
        return;
    }
    // The caption changes while the old target is still stored, so emptying the
    // target of a label that showed it leaves the old target on show.
    if (text().isEmpty() || text() == FURL) {
        SetCaption(url);
    }
    FURL = url;
}

void THyperlinkLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (text().isEmpty()) {
        setText(FURL);
    }
    adjustSize();
}

void THyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        return;
    }
    RunHandler([this] {
        Desktop().OpenUrl(FURL);
        emit Click();
    });
}
