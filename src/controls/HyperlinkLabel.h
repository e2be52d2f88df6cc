#pragma once
// A label that is a link: in the palette's link colour (blue in the usual light
// palette, made readable on the window where a palette's is not), underlined,
// with the hand pointer. A click hands
// URL() to the desktop's open action (which does not wait and whose result is
// not looked at), then raises Click.
//  - SetURL: a target equal to the stored one changes nothing; otherwise an empty
//    caption, or one equal to the old target, becomes the new target (a caption
//    of its own stays), and the new target is stored.
//  - SetCaption: an empty caption shows the target instead.
// Set the caption through SetCaption, so that rule holds.
// For a screen reader it is a link named after its caption, described by its
// target, whose press action follows it as a click does.

#include <QLabel>
#include <QString>

class THyperlinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit THyperlinkLabel(QWidget* parent = nullptr);

    QString URL() const { return FURL; }
    void SetURL(const QString& url);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // What a click does: opens URL() through the desktop, then raises Click.
    void FollowLink();

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Follows a change of palette with the link colour.
    void changeEvent(QEvent* event) override;

private:
    void ShowLinkColour();

    QString FURL;
};
