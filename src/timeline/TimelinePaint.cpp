// Drawing the timeline: the axis, the bands of bars with their labels and marks, the
// selection and the now line. Only the bars within the window are drawn, and a bar
// narrower than a few pixels is drawn without outline or label, so a frame of the
// whole 200-major listing stays within a few milliseconds at every zoom.

#include "listing/LineText.h"
#include "rtl/Errors.h"
#include "timeline/BarStyle.h"
#include "timeline/TimelineView.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace {

// Ticks lie at least the width of their longest text and some room apart.
constexpr const char* KWidestYear = "-00000";
constexpr const char* KWidestDate = "00/00/-0000";
constexpr const char* KWidestTime = "00:00 am";
constexpr int KTickRoom = 16;
// Tick texts keep this far from the one before.
constexpr double KTextGap = 6.0;

} // namespace

class TTimelinePainter {
public:
    // The days of the view's window spread over size.
    TTimelinePainter(const TTimelineView& view, QPainter& painter, const QSize& size,
                     TTimelineRecord* record, bool selection = true)
        : FView(view), FPainter(painter), FSize(size),
          FPalette(view.palette()), FScale{view.FScale.FirstDay, view.FScale.DaysPerPixel *
                                                                     view.width() /
                                                                     std::max(size.width(), 1)},
          FRecord(record), FLabelLeft(view.BandLabelWidth()), FSelection(selection) {}

    void Paint() {
        FPainter.fillRect(QRect(QPoint(0, 0), FSize), FPalette.color(QPalette::Base));
        PaintAxis();
        if (FView.IsEmpty()) {
            return;
        }
        PaintBand(TBand::Majors);
        PaintBand(TBand::Subs);
        for (int32_t level = 3; level <= FView.FDeepest; ++level) {
            PaintDeepBand(level);
        }
        if (FSelection) {
            PaintSelection();
        }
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
        const QFontMetricsF metrics = FPainter.fontMetrics();
        const double date = metrics.horizontalAdvance(KWidestDate) + KTickRoom;
        const TTickRoom room{metrics.horizontalAdvance(KWidestYear) + KTickRoom, date,
                             std::max(date, metrics.horizontalAdvance(KWidestTime) + KTickRoom)};
        const TTickStep step = ChooseTickStep(FScale.DaysPerPixel, room);
        if (FRecord != nullptr) {
            FRecord->Step = step;
        }
        const double first = std::max(FScale.JulianDayAt(0), FView.ListingStart());
        const double last = std::min(FScale.JulianDayAt(FSize.width()), FView.FEnd);
        std::vector<TTimeTick> ticks;
        TDate converter;
        try {
            ticks = TimeTicks(first, last, step, converter);
        } catch (const EInvalidOp&) {
            // Days beyond the calendar's range carry no ticks.
        }
        double textEnd = -KTextGap;
        for (const TTimeTick& tick : ticks) {
            const double x = FScale.XOf(tick.JulianDay);
            FPainter.drawLine(QPointF(x, axis.bottom() - axis.height() / 3),
                              QPointF(x, axis.bottom()));
            // The first text drawn names its year, which a month or a time does not.
            const QString text = QString::fromStdString(
                textEnd < 0 ? FirstTimeTickText(tick, step, FView.FStyle.Dates)
                            : TimeTickText(tick, step, FView.FStyle.Dates));
            const QRectF place(x + 2, 0, metrics.horizontalAdvance(text), axis.height() * 2 / 3);
            // A text that would run off the right edge, or into the one before, is left
            // out rather than cut.
            const bool fits = place.right() <= FSize.width() && place.left() >= textEnd + KTextGap;
            if (fits) {
                FPainter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
                textEnd = place.right();
            }
            if (FRecord != nullptr) {
                FRecord->Ticks.push_back({tick.JulianDay, fits ? text : QString(), place});
            }
        }
    }

    void PaintBand(TBand band) {
        const std::vector<TTimelineBar>& bars = FView.FBands.Of(band);
        const auto [first, last] =
            BarsWithin(bars, FScale.JulianDayAt(0), FScale.JulianDayAt(FSize.width()));
        for (std::size_t n = first; n < last; ++n) {
            const std::size_t entry = bars[n].Entry;
            PaintBar(FView.BarRectIn(band, n, FSize, FScale), FView.FMarks[entry],
                     FView.FEntries[entry].Sign, static_cast<int32_t>(band) + 1);
        }
    }

    void PaintDeepBand(int32_t level) {
        const double from = FScale.JulianDayAt(0);
        const double to = FScale.JulianDayAt(FSize.width());
        for (const TDeepBar& bar : FView.FDeep.Of(level)) {
            if (bar.End >= from && bar.Start <= to) {
                PaintBar(FView.SpanRectIn(level, bar.Start, bar.End, FSize, FScale),
                         FView.DeepMarks(bar), FView.DeepEntry(bar).Sign, level);
            }
        }
    }

    void PaintBar(const QRectF& bar, const TPeriodMarks& marks, int32_t sign, int32_t level) {
        PaintBarShape(FPainter, bar, marks, FPalette);
        if (bar.width() >= KOutlineWidth) {
            PaintLabel(bar, marks, sign, level);
        }
    }

    void PaintLabel(const QRectF& bar, const TPeriodMarks& marks, int32_t sign, int32_t level) {
        // Labelled within the part of the bar that shows, right of the band's label.
        const double left = FLabelLeft;
        const QRectF shown = bar.intersected(QRectF(left, 0, FSize.width() - left, FSize.height()));
        const TBarLabel label = FView.LabelFor(sign, shown.width());
        if (label == TBarLabel::None) {
            return;
        }
        const std::string_view name = FormatSignNames(
            sign, label == TBarLabel::Long ? TSignNameStyle::Long : TSignNameStyle::Short);
        FPainter.setPen(BarLabelColour(marks, FPalette));
        QFont font = FView.font();
        font.setBold(marks.Peak);
        FPainter.setFont(font);
        const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        const QRectF room = shown.adjusted(KBarLabelMargin, 0, -KBarLabelMargin, 0);
        FPainter.drawText(room, Qt::AlignCenter, text);
        if (FRecord != nullptr) {
            FRecord->Labels.push_back({level, room, text, font});
        }
    }

    void PaintSelection() {
        const TTimelineHit selected = FView.SelectedHit();
        if (selected.Level == 0) {
            return;
        }
        const auto index = static_cast<std::size_t>(selected.Bar);
        const TDeepBar* deep =
            selected.Level >= 3 ? &FView.FDeep.Of(selected.Level)[index] : nullptr;
        const QRectF bar =
            deep != nullptr
                ? FView.SpanRectIn(selected.Level, deep->Start, deep->End, FSize, FScale)
                : FView.BarRectIn(static_cast<TBand>(selected.Level - 1), index, FSize, FScale);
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
        const double bottom = FSize.height() - FView.LegendHeight();
        PaintNowLine(FPainter, QLineF(QPointF(x, FView.AxisHeight()), QPointF(x, bottom)),
                     FPalette);
        FPainter.setFont(FView.font());
        FPainter.drawText(QPointF(x + 3, FView.AxisHeight() - 2), "now");
    }

    const TTimelineView& FView;
    QPainter& FPainter;
    QSize FSize;
    QPalette FPalette;
    TTimelineScale FScale;
    TTimelineRecord* FRecord;
    double FLabelLeft; // sign labels keep right of the bands' own labels
    bool FSelection;   // the selection outlined, as on screen but not in a picture
};

void TTimelineView::Render(QPainter& painter, const QSize& size, TTimelineRecord* record) const {
    painter.setFont(font());
    TTimelinePainter(*this, painter, size, record).Paint();
}

void TTimelineView::RenderPicture(QPainter& painter, const QSize& size) const {
    painter.setFont(font());
    TTimelinePainter(*this, painter, size, nullptr, false).Paint();
}
