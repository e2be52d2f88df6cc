#include "listviews/MarkGlyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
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

// The glyphs of the marks, each drawn once per size, colour and pixel ratio and then
// copied: a long list draws the same few glyphs on every line it shows.
enum class TGlyph { Peak, Tenth, Loosing };

QPixmap GlyphPixmap(TGlyph glyph, const QSize& slot, const QColor& ink, qreal penWidth,
                    qreal pixelRatio) {
    const QString key = QString("orvanel-mark-%1-%2x%3-%4-%5-%6")
                            .arg(static_cast<int>(glyph))
                            .arg(slot.width())
                            .arg(slot.height())
                            .arg(ink.rgba())
                            .arg(penWidth)
                            .arg(pixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    pixmap = QPixmap(slot * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, penWidth));
    const QRectF box = GlyphBox(QRect(QPoint(0, 0), slot), 0, slot.width());
    if (glyph == TGlyph::Loosing) {
        DrawLoosing(painter, box);
    } else {
        DrawPeak(painter, box, glyph == TGlyph::Tenth, ink);
    }
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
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
    if (marks.Now) {
        const QColor bar = selected ? ink : style.Palette.color(QPalette::Link);
        painter.fillRect(QRect(column.left(), column.top() + 1, sizes.Bar, column.height() - 2),
                         bar);
    }
    const qreal penWidth = qMax(1.0, style.Metrics.height() / 12.0);
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const QSize slot(sizes.Slot, column.height());
    const int firstSlot = column.left() + sizes.Bar + 1;
    if (marks.Peak) {
        const TGlyph peak = marks.Tenth ? TGlyph::Tenth : TGlyph::Peak;
        painter.drawPixmap(QPoint(firstSlot, column.top()),
                           GlyphPixmap(peak, slot, ink, penWidth, pixelRatio));
    }
    if (marks.Loosing) {
        painter.drawPixmap(QPoint(firstSlot + sizes.Slot, column.top()),
                           GlyphPixmap(TGlyph::Loosing, slot, ink, penWidth, pixelRatio));
    }
}
