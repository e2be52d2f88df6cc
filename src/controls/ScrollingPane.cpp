#include "controls/ScrollingPane.h"

#include <QApplication>
#include <QDebug>
#include <QLayout>
#include <QScrollBar>

TScrollingPane::TScrollingPane(QLayout* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The controls take the focus, not the pane around them.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // Made inside the window, so that the controls keep their place in its tab order.
    auto* controls = new QWidget(viewport());
    content->setContentsMargins(0, 0, 0, 0);
    controls->setLayout(content);
    setWidget(controls);
    // The pane's own background, not a view's base colour, shows between controls.
    viewport()->setAutoFillBackground(false);
    controls->setAutoFillBackground(false);
    // A control that takes the focus by any way (Tab, its label's letter, a click)
    // comes into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && widget()->isAncestorOf(now)) {
            ensureWidgetVisible(now);
        }
    });
    // The scroll bar, once it shows, widens the pane rather than narrowing the controls.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

int TScrollingPane::ScrollBarWidth() const {
    const QScrollBar* bar = verticalScrollBar();
    return bar->isVisibleTo(this) && bar->maximum() > 0 ? bar->sizeHint().width() : 0;
}

QSize TScrollingPane::sizeHint() const {
    // QScrollArea bounds its hint to a few dozen lines, less than a tall layout needs.
    return widget()->sizeHint() + QSize(ScrollBarWidth(), 0);
}

QSize TScrollingPane::minimumSizeHint() const {
    // Room for the bar whether it shows or not: the window's least width stays put
    // as the bar comes and goes.
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    return {width, QScrollArea::minimumSizeHint().height()};
}
