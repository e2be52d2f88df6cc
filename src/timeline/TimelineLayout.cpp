// The timeline's bands as the zoom shows them: the level 3 and 4 bands of the sub
// periods in view, the room kept for the pane's band labels and legend, the bar under
// a point, and what the status line and the tip tell of a bar.

#include "listing/EntryDate.h"
#include "rtl/Errors.h"
#include "rtl/TimeFormat.h"
#include "timeline/TimelineTip.h"
#include "timeline/TimelineView.h"

void TTimelineView::SetLegendHeight(int height) {
    FLegendHeight = height;
    setMinimumHeight(KMinimumBandLines * fontMetrics().height() + FLegendHeight);
}

int TTimelineView::BandLabelWidth() const {
    return fontMetrics().horizontalAdvance("L4") + fontMetrics().averageCharWidth() * 2;
}

void TTimelineView::UpdateDeepBands() {
    const int32_t deepest = IsEmpty() ? 2 : DeepestShownLevel(FYearType, FScale.DaysPerPixel);
    FDeep = {};
    if (deepest >= 3) {
        const auto range =
            BarsWithin(FBands.Subs, FScale.JulianDayAt(0), FScale.JulianDayAt(width()));
        FDeep = ::DeepBands(FEntries, FBands.Subs, range, deepest, FSubListings);
    }
    if (deepest != FDeepest) {
        FDeepest = deepest;
        emit BandsChanged();
    }
    emit DeepBarsChanged();
    if (FDeepLevel > FDeepest) {
        // Its band is no longer shown: the selection is its sub period again.
        FDeepLevel = 0;
        emit SelectionChanged();
    }
}

const TListingEntry& TTimelineView::DeepEntry(const TDeepBar& bar) const {
    return FSubListings.Find(bar.Parent)->Entries[bar.Line];
}

const TPeriodMarks& TTimelineView::DeepMarks(const TDeepBar& bar) const {
    return FSubListings.Find(bar.Parent)->Marks[bar.Line];
}

QString TTimelineView::DeepLineText(const TDeepBar& bar) const {
    return QString::fromStdString(LineText(DeepEntry(bar), FStyle)).trimmed();
}

QString TTimelineView::Description(const TTimelineHit& hit) const {
    if (hit.Level <= 0 || hit.Bar < 0) {
        return {};
    }
    try {
        return LineAndEnd(hit) + MarksOfHit(hit);
    } catch (const EInvalidOp&) {
        // An end beyond the calendar's range: the line alone.
        return LineOfHit(hit);
    }
}

QString TTimelineView::BarName(const TTimelineHit& hit) const {
    if (hit.Level <= 0 || hit.Bar < 0) {
        return {};
    }
    try {
        return LineAndEnd(hit);
    } catch (const EInvalidOp&) {
        return LineOfHit(hit);
    }
}

QString TTimelineView::LineOfHit(const TTimelineHit& hit) const {
    const auto bar = static_cast<std::size_t>(hit.Bar);
    return hit.Level <= 2 ? LineTextOf(FBands.Of(static_cast<TBand>(hit.Level - 1))[bar].Entry)
                          : DeepLineText(FDeep.Of(hit.Level)[bar]);
}

QString TTimelineView::LineAndEnd(const TTimelineHit& hit) const {
    if (hit.Level <= 2) {
        const TTimelineBar& bar =
            FBands.Of(static_cast<TBand>(hit.Level - 1))[static_cast<std::size_t>(hit.Bar)];
        // A major line's sub period ends before its major.
        return LineTextOf(bar.Entry) + "; ends " + DateTextOf(bar.End);
    }
    const TDeepBar& bar = FDeep.Of(hit.Level)[static_cast<std::size_t>(hit.Bar)];
    TDate converter;
    const TCalendarDate end = CalendarDateOf(bar.End, converter);
    return DeepLineText(bar) + "; ends " + DateTextOf(bar.End) + ", " +
           QString::fromStdString(FormatDateTime("hh:mm am/pm", end.Day));
}

QString TTimelineView::MarksOfHit(const TTimelineHit& hit) const {
    const auto bar = static_cast<std::size_t>(hit.Bar);
    const std::string marks =
        hit.Level <= 2 ? MarksText(MarksOfBar(FBands.Of(static_cast<TBand>(hit.Level - 1))[bar]))
                       : MarksText(DeepMarks(FDeep.Of(hit.Level)[bar]));
    return marks.empty() ? QString() : " (" + QString::fromStdString(marks) + ")";
}

TTimelineHit TTimelineView::HitAt(const QPointF& point) const {
    const double day = FScale.JulianDayAt(point.x());
    for (int32_t level = 1; level <= FDeepest && !IsEmpty(); ++level) {
        if (!LevelRect(level).contains(point)) {
            continue;
        }
        return {level, level <= 2 ? BarAt(FBands.Of(static_cast<TBand>(level - 1)), day)
                                  : DeepBarAt(FDeep.Of(level), day)};
    }
    return {};
}

TTimelineSelection TTimelineView::SelectionOf(const TTimelineHit& hit) const {
    if (hit.Bar < 0 || hit.Level <= 0) {
        return {};
    }
    if (hit.Level <= 2) {
        return {static_cast<TBand>(hit.Level - 1), hit.Bar};
    }
    // A level 3 or 4 bar stands for its sub period.
    const std::size_t parent = FDeep.Of(hit.Level)[static_cast<std::size_t>(hit.Bar)].Parent;
    return {TBand::Subs, BarOfEntry(FBands.Subs, parent)};
}

void TTimelineView::ShowTip(const TTimelineHit& hit, const QPoint& near) {
    const QString text = Description(hit);
    if (text.isEmpty()) {
        FTip->hide();
        return;
    }
    FTip->ShowAt(text, mapToGlobal(near));
}

void TTimelineView::ShowSelectionTip() {
    const TTimelineHit selected = SelectedHit();
    if (selected.Level == 0) {
        FTip->hide();
        return;
    }
    const QRectF bar = HitRect(selected);
    const double x = std::clamp(bar.left(), 0.0, static_cast<double>(width()));
    ShowTip(selected, QPointF(x, bar.bottom() + 4).toPoint());
}

void TTimelineView::leaveEvent(QEvent* event) {
    FHovered = {};
    FTip->hide();
    QWidget::leaveEvent(event);
}

void TTimelineView::focusOutEvent(QFocusEvent* event) {
    FTip->hide();
    QWidget::focusOutEvent(event);
}

void TTimelineView::hideEvent(QHideEvent* event) {
    FTip->hide();
    QWidget::hideEvent(event);
}
