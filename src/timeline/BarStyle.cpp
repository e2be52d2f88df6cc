#include "timeline/BarStyle.h"

#include "appearance/Contrast.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>

namespace {

// A solid wedge at the bar's start, and a heavy line down its left edge.
void PaintLoosing(QPainter& painter, const QRectF& bar, const QPalette& palette) {
    const double size = std::min(bar.height() / 2, 10.0);
    QPainterPath wedge;
    wedge.moveTo(bar.topLeft());
    wedge.lineTo(bar.left() + size, bar.top());
    wedge.lineTo(bar.left(), bar.top() + size);
    wedge.closeSubpath();
    painter.fillPath(wedge, palette.color(QPalette::WindowText));
    painter.fillRect(QRectF(bar.left(), bar.top(), 2, bar.height()),
                     palette.color(QPalette::WindowText));
}

} // namespace

QColor BarFill(const TPeriodMarks& marks, const QPalette& palette) {
    if (marks.Tenth) {
        return palette.color(QPalette::Highlight);
    }
    if (marks.Peak) {
        return Mixed(palette.color(QPalette::Base), palette.color(QPalette::Highlight), 0.45);
    }
    return palette.color(QPalette::Button);
}

QColor BarLabelColour(const TPeriodMarks& marks, const QPalette& palette) {
    return palette.color(marks.Tenth  ? QPalette::HighlightedText
                         : marks.Peak ? QPalette::Text
                                      : QPalette::ButtonText);
}

void PaintBarShape(QPainter& painter, const QRectF& bar, const TPeriodMarks& marks,
                   const QPalette& palette) {
    painter.fillRect(bar, BarFill(marks, palette));
    if (marks.Tenth) {
        painter.fillRect(bar.adjusted(0, bar.height() * 3 / 4, 0, 0),
                         QBrush(palette.color(QPalette::HighlightedText), Qt::BDiagPattern));
    }
    if (bar.width() >= KOutlineWidth) {
        const double weight = marks.Tenth ? 3.0 : marks.Peak ? 2.0 : 1.0;
        painter.setPen(QPen(palette.color(QPalette::WindowText), weight));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bar.adjusted(weight / 2, weight / 2, -weight / 2, -weight / 2));
    }
    if (marks.Loosing) {
        PaintLoosing(painter, bar, palette);
    }
}

void PaintNowLine(QPainter& painter, const QLineF& line, const QPalette& palette) {
    painter.setPen(QPen(palette.color(QPalette::Base), 4));
    painter.drawLine(line);
    painter.setPen(QPen(palette.color(QPalette::Link), 2, Qt::DashLine));
    painter.drawLine(line);
}
