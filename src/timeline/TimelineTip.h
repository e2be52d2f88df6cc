#pragma once
// The timeline's tip, TimelineTip: a small window of our own (not Qt's tool tips, which
// the program's hints keep out) that shows a bar's line, end and marks beside it, in
// the palette's tool tip colours. It never takes the focus and stays on the screen.

#include <QLabel>

class TTimelineTip : public QLabel {
public:
    explicit TTimelineTip(QWidget* owner);
    // Shows text with its top left corner at global, moved to lie within the screen.
    void ShowAt(const QString& text, const QPoint& global);
};
