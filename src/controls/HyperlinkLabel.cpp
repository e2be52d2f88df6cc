#include "controls/HyperlinkLabel.h"

#include "appearance/Accessibility.h"

#include "appearance/Contrast.h"
#include "desktop/Desktop.h"
#include "desktop/Handlers.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// The link label as a screen reader sees it: a link with its caption as name and
// its target as description, followed by the press action.
class TAccessibleLink : public QAccessibleWidget {
public:
    explicit TAccessibleLink(THyperlinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Name) {
            text = Link()->Caption();
        } else if (text.isEmpty() && kind == QAccessible::Description) {
            text = Link()->URL();
        }
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Link()->FollowLink();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    THyperlinkLabel* Link() const { return static_cast<THyperlinkLabel*>(object()); }
};

} // namespace

THyperlinkLabel::THyperlinkLabel(QWidget* parent) : QLabel(parent) {
    // A screen reader would take a plain label for static text.
    InstallAccessibleInterface<THyperlinkLabel, TAccessibleLink>();
    // Plain text: the caption is shown as written, never as rich text.
    setTextFormat(Qt::PlainText);
    ShowLinkColour();
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
}

void THyperlinkLabel::ShowLinkColour() {
    // The palette's link colour (blue in the usual light palette), kept readable
    // on the window it is drawn on whatever palette the desktop has.
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, ReadableOn(linkPalette.color(QPalette::Link),
                                                          linkPalette.color(QPalette::Window)));
    setPalette(linkPalette);
}

void THyperlinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Setting the same colour again changes nothing, so this ends.
    if (event->type() == QEvent::PaletteChange) {
        ShowLinkColour();
    }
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
    FollowLink();
}

void THyperlinkLabel::FollowLink() {
    RunHandler([this] {
        Desktop().OpenUrl(FURL);
        emit Click();
    });
}
