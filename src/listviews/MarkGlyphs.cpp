#include "listviews/MarkGlyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <deque>
#include <utility>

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
// copied: a long list draws the same few glyphs on every line it shows. The few
// kinds a program meets are kept in a short list, looked up without building a key.
enum class TGlyph { Peak, Tenth, Loosing };

struct TGlyphKind {
    TGlyph Glyph;
    QSize Slot;
    QRgb Ink;
    qreal PenWidth;
    qreal PixelRatio;

    bool operator==(const TGlyphKind&) const = default;
};

QPixmap DrawnGlyph(const TGlyphKind& kind) {
    QPixmap pixmap(kind.Slot * kind.PixelRatio);
    pixmap.setDevicePixelRatio(kind.PixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = QColor::fromRgba(kind.Ink);
    painter.setPen(QPen(ink, kind.PenWidth));
    const QRectF box = GlyphBox(QRect(QPoint(0, 0), kind.Slot), 0, kind.Slot.width());
    if (kind.Glyph == TGlyph::Loosing) {
        DrawLoosing(painter, box);
    } else {
        DrawPeak(painter, box, kind.Glyph == TGlyph::Tenth, ink);
    }
    painter.end();
    return pixmap;
}

const QPixmap& GlyphPixmap(TGlyph glyph, const QSize& slot, const QColor& ink, qreal penWidth,
                           qreal pixelRatio) {
    // Enough for every glyph in a few fonts, colours and screens; the oldest go first.
    constexpr std::size_t KKeptKinds = 24;
    static std::deque<std::pair<TGlyphKind, QPixmap>> kept;
    const TGlyphKind kind{glyph, slot, ink.rgba(), penWidth, pixelRatio};
    for (const auto& [keptKind, pixmap] : kept) {
        if (keptKind == kind) {
            return pixmap;
        }
    }
    if (kept.size() == KKeptKinds) {
        kept.pop_back();
    }
    kept.emplace_front(kind, DrawnGlyph(kind));
    return kept.front().second;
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
