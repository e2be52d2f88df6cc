#include "platform/MarkGlyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRect>

namespace {

struct TMarkSizes {
    int Bar;  // width of the now bar
    int Slot; // width of the peak and of the loosing glyph
};

TMarkSizes SizesFor(int fontHeight) {
    return {qMax(2, fontHeight / 6), qMax(6, fontHeight * 3 / 4)};
}

// The square of side slot centred in the slot that begins at left.
QRectF GlyphBox(const QRect& column, int left, int slot) {
    const qreal side = slot * 0.8;
    const qreal top = column.top() + (column.height() - side) / 2.0;
    return {left + (slot - side) / 2.0, top, side, side};
}

void DrawPeak(QPainter& painter, const QRectF& box, bool tenth, const QColor& color) {
    QPainterPath triangle;
    triangle.moveTo(box.center().x(), box.top());
    triangle.lineTo(box.right(), box.bottom());
    triangle.lineTo(box.left(), box.bottom());
    triangle.closeSubpath();
    painter.setBrush(tenth ? QBrush(color) : QBrush(Qt::NoBrush));
    painter.drawPath(triangle);
}

void DrawLoosing(QPainter& painter, const QRectF& box) {
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
    painter.drawLine(box.bottomLeft(), box.topRight());
}

} // namespace

int MarkColumnWidth(const QFontMetrics& metrics) {
    const TMarkSizes sizes = SizesFor(metrics.height());
    return sizes.Bar + 2 * sizes.Slot + 2;
}

void DrawMarks(QPainter& painter, const QRect& column, const TPeriodMarks& marks,
               const TMarkStyle& style) {
    if (!marks.Any()) {
        return;
    }
    const TMarkSizes sizes = SizesFor(style.Metrics.height());
    const bool selected = style.Selected;
    const QColor ink = style.Palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (marks.Now) {
        const QColor bar = selected ? ink : style.Palette.color(QPalette::Link);
        painter.fillRect(QRect(column.left(), column.top() + 1, sizes.Bar, column.height() - 2),
                         bar);
    }
    painter.setPen(QPen(ink, qMax(1.0, style.Metrics.height() / 12.0)));
    const int firstSlot = column.left() + sizes.Bar + 1;
    if (marks.Peak) {
        DrawPeak(painter, GlyphBox(column, firstSlot, sizes.Slot), marks.Tenth, ink);
    }
    if (marks.Loosing) {
        DrawLoosing(painter, GlyphBox(column, firstSlot + sizes.Slot, sizes.Slot));
    }
    painter.restore();
}
