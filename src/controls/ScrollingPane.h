#pragma once
// A pane of controls that scrolls up and down when its window is shorter than the
// controls need, as on a small or high-DPI screen. Where there is room it asks for
// the size its controls ask for, so that it looks like the bare layout; it never
// narrows below its controls' least width and its scroll bar, so it never scrolls
// sideways.

#include <QScrollArea>

class QLayout;

class TScrollingPane : public QScrollArea {
public:
    // Takes content, a layout whose widgets move into the pane.
    TScrollingPane(QLayout* content, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The room the vertical scroll bar takes while it shows.
    int ScrollBarWidth() const;
};
