// Drawing the timeline: the axis, the two bands of bars with their labels and marks,
// the selection and the now line. Only the bars within the window are drawn, and a
// bar narrower than a few pixels is drawn without outline or label, so a frame of the
// whole 200-major listing stays within a few milliseconds.

#include "desktop/Contrast.h"
#include "timeline/TimelineView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>

namespace {

// Below this width a bar is a plain strip.
constexpr double KOutlineWidth = 3.0;
// Ticks lie at least the width of the longest year text and some room apart.
constexpr const char* KWidestTickText = "-00000";
constexpr int KTickRoom = 16;

} // namespace

class TTimelinePainter {
public:
    // The days of the view's window spread over size.
    TTimelinePainter(const TTimelineView& view, QPainter& painter, const QSize& size)
        : FView(view), FPainter(painter), FSize(size),
          FPalette(view.palette()), FScale{view.FScale.FirstDay, view.FScale.DaysPerPixel *
                                                                     view.width() /
                                                                     std::max(size.width(), 1)} {}

    void Paint() {
        FPainter.fillRect(QRect(QPoint(0, 0), FSize), FPalette.color(QPalette::Base));
        PaintAxis();
        if (FView.IsEmpty()) {
            return;
        }
        PaintBand(TBand::Majors);
        PaintBand(TBand::Subs);
        PaintSelection();
        PaintNow();
    }

private:
    void PaintAxis() {
        const QRectF axis(0, 0, FSize.width(), FView.AxisHeight());
        FPainter.fillRect(axis, FPalette.color(QPalette::Window));
        FPainter.setPen(FPalette.color(QPalette::WindowText));
        FPainter.drawLine(axis.bottomLeft(), axis.bottomRight());
        if (FView.IsEmpty()) {
            return;
        }
        const TTimelineScale& scale = FScale;
        const int spacing = FPainter.fontMetrics().horizontalAdvance(KWidestTickText) + KTickRoom;
        const int32_t step = TickStepMonths(scale.DaysPerPixel, spacing);
        TDate converter;
        const double first = std::max(scale.JulianDayAt(0), FView.ListingStart());
        const double last = std::min(scale.JulianDayAt(FSize.width()), FView.FEnd);
        for (const TAxisTick& tick : AxisTicks(first, last, step, converter)) {
            const double x = scale.XOf(tick.JulianDay);
            FPainter.drawLine(QPointF(x, axis.bottom() - axis.height() / 3),
                              QPointF(x, axis.bottom()));
            const QString text = QString::fromStdString(TickText(tick, step));
            // A year that would run off the right edge is left out rather than cut.
            if (x + 2 + FPainter.fontMetrics().horizontalAdvance(text) <= FSize.width()) {
                FPainter.drawText(QRectF(x + 2, 0, spacing, axis.height() * 2 / 3),
                                  Qt::AlignLeft | Qt::AlignVCenter, text);
            }
        }
    }

    void PaintBand(TBand band) {
        const std::vector<TTimelineBar>& bars = FView.FBands.Of(band);
        const TTimelineScale& scale = FScale;
        const auto [first, last] =
            BarsWithin(bars, scale.JulianDayAt(0), scale.JulianDayAt(FSize.width()));
        for (std::size_t n = first; n < last; ++n) {
            PaintBar(FView.BarRectIn(band, n, FSize, FScale), bars[n].Entry);
        }
    }

    void PaintBar(const QRectF& bar, std::size_t entry) {
        const TPeriodMarks& marks = FView.FMarks[entry];
        FPainter.fillRect(bar, FillOf(marks));
        if (marks.Tenth) {
            FPainter.fillRect(bar.adjusted(0, bar.height() * 3 / 4, 0, 0),
                              QBrush(FPalette.color(QPalette::HighlightedText), Qt::BDiagPattern));
        }
        if (bar.width() >= KOutlineWidth) {
            const double weight = marks.Tenth ? 3.0 : marks.Peak ? 2.0 : 1.0;
            FPainter.setPen(QPen(FPalette.color(QPalette::WindowText), weight));
            FPainter.setBrush(Qt::NoBrush);
            FPainter.drawRect(bar.adjusted(weight / 2, weight / 2, -weight / 2, -weight / 2));
            PaintLabel(bar, entry, marks);
        }
        if (marks.Loosing) {
            PaintLoosing(bar);
        }
    }

    QColor FillOf(const TPeriodMarks& marks) const {
        if (marks.Tenth) {
            return FPalette.color(QPalette::Highlight);
        }
        if (marks.Peak) {
            return Mixed(FPalette.color(QPalette::Base), FPalette.color(QPalette::Highlight), 0.45);
        }
        return FPalette.color(QPalette::Button);
    }

    void PaintLabel(const QRectF& bar, std::size_t entry, const TPeriodMarks& marks) {
        const int32_t sign = FView.FEntries[entry].Sign;
        // Labelled within the part of the bar that shows.
        const QRectF shown = bar.intersected(QRectF(0, 0, FSize.width(), FSize.height()));
        const TBarLabel label = FView.LabelFor(sign, shown.width());
        if (label == TBarLabel::None) {
            return;
        }
        const std::string_view name = FormatSignNames(
            sign, label == TBarLabel::Long ? TSignNameStyle::Long : TSignNameStyle::Short);
        FPainter.setPen(FPalette.color(marks.Tenth  ? QPalette::HighlightedText
                                       : marks.Peak ? QPalette::Text
                                                    : QPalette::ButtonText));
        QFont font = FView.font();
        font.setBold(marks.Peak);
        FPainter.setFont(font);
        FPainter.drawText(shown.adjusted(KBarLabelMargin, 0, -KBarLabelMargin, 0), Qt::AlignCenter,
                          QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }

    // A solid wedge at the bar's start, and a heavy line down its left edge.
    void PaintLoosing(const QRectF& bar) {
        const double size = std::min(bar.height() / 2, 10.0);
        QPainterPath wedge;
        wedge.moveTo(bar.topLeft());
        wedge.lineTo(bar.left() + size, bar.top());
        wedge.lineTo(bar.left(), bar.top() + size);
        wedge.closeSubpath();
        FPainter.fillPath(wedge, FPalette.color(QPalette::WindowText));
        FPainter.fillRect(QRectF(bar.left(), bar.top(), 2, bar.height()),
                          FPalette.color(QPalette::WindowText));
    }

    void PaintSelection() {
        const TTimelineSelection& selection = FView.FSelection;
        if (selection.Bar < 0) {
            return;
        }
        const QRectF bar =
            FView.BarRectIn(selection.Band, static_cast<std::size_t>(selection.Bar), FSize, FScale);
        QPen pen(FPalette.color(QPalette::Text), 2, Qt::DotLine);
        FPainter.setPen(pen);
        FPainter.setBrush(Qt::NoBrush);
        FPainter.drawRect(bar.adjusted(-2, -3, 2, 3));
    }

    void PaintNow() {
        const double x = FScale.XOf(FView.FBasis.Now);
        if (FView.FBasis.Now < FView.ListingStart() || FView.FBasis.Now >= FView.FEnd) {
            return;
        }
        const QLineF line(QPointF(x, FView.AxisHeight()), QPointF(x, FSize.height()));
        // A solid edge of the ground's colour keeps the dashes apart from any bar.
        FPainter.setPen(QPen(FPalette.color(QPalette::Base), 4));
        FPainter.drawLine(line);
        FPainter.setPen(QPen(FPalette.color(QPalette::Link), 2, Qt::DashLine));
        FPainter.drawLine(line);
        FPainter.setFont(FView.font());
        FPainter.drawText(QPointF(x + 3, FView.AxisHeight() - 2), "now");
    }

    const TTimelineView& FView;
    QPainter& FPainter;
    QSize FSize;
    QPalette FPalette;
    TTimelineScale FScale;
};

void TTimelineView::Render(QPainter& painter, const QSize& size) const {
    painter.setFont(font());
    TTimelinePainter(*this, painter, size).Paint();
}
