// The selection across the levels: a bar of the listing's bands, or a level 3 or 4
// bar kept by its listing and line while the bars in view are made anew.

#include "timeline/TimelineView.h"

#include <algorithm>
#include <utility>

namespace {

// A moment just inside a period, clear of the bar that ends where it begins.
double JustInside(double start, double end) {
    return start + (end - start) * 1e-6;
}

} // namespace

TTimelineHit TTimelineView::SelectedHit() const {
    if (FDeepLevel != 0) {
        if (const std::ptrdiff_t bar = DeepSelectedIndex(); bar >= 0) {
            return {FDeepLevel, bar};
        }
    }
    if (FSelection.Bar < 0) {
        return {};
    }
    return {static_cast<int32_t>(FSelection.Band) + 1, FSelection.Bar};
}

QRectF TTimelineView::HitRect(const TTimelineHit& hit) const {
    const auto bar = static_cast<std::size_t>(hit.Bar);
    return hit.Level <= 2 ? BarRect(static_cast<TBand>(hit.Level - 1), bar)
                          : DeepBarRect(hit.Level, bar);
}

std::ptrdiff_t TTimelineView::DeepBarIndex(int32_t level, std::size_t parent,
                                           std::size_t line) const {
    if (level < 3) {
        return -1;
    }
    const std::vector<TDeepBar>& bars = FDeep.Of(level);
    const auto found = std::find_if(bars.begin(), bars.end(), [&](const TDeepBar& bar) {
        return bar.Parent == parent && bar.Line == line;
    });
    return found == bars.end() ? -1 : found - bars.begin();
}

std::ptrdiff_t TTimelineView::DeepSelectedIndex() const {
    return DeepBarIndex(FDeepLevel, FDeepBar.Parent, FDeepBar.Line);
}

void TTimelineView::SelectDeep(int32_t level, std::ptrdiff_t bar) {
    const std::vector<TDeepBar>& bars = FDeep.Of(level);
    if (bar < 0 || bar >= static_cast<std::ptrdiff_t>(bars.size())) {
        return;
    }
    const TDeepBar chosen = bars[static_cast<std::size_t>(bar)];
    FSelection = {TBand::Subs, BarOfEntry(FBands.Subs, chosen.Parent)};
    FDeepLevel = level;
    FDeepBar = chosen;
    const QRectF shown = DeepBarRect(level, static_cast<std::size_t>(bar));
    if (shown.right() < 0 || shown.left() > width()) {
        CentreOn((chosen.Start + chosen.End) / 2);
    }
    update();
    emit SelectionChanged();
}

void TTimelineView::MoveDeepSelection(std::ptrdiff_t step) {
    std::ptrdiff_t bar = DeepSelectedIndex();
    const auto count = [this] { return static_cast<std::ptrdiff_t>(FDeep.Of(FDeepLevel).size()); };
    if (bar < 0 || bar + step < 0 || bar + step >= count()) {
        // The next bar belongs to a sub period beyond those in view.
        CentreOn(step < 0 ? FDeepBar.Start : FDeepBar.End);
        bar = DeepSelectedIndex();
    }
    if (bar >= 0) {
        SelectDeep(FDeepLevel, std::clamp(bar + step, std::ptrdiff_t{0}, count() - 1));
    }
}

void TTimelineView::ChangeLevel(int32_t level) {
    level = std::clamp(level, 1, FDeepest);
    if (FDeepLevel != 0 && DeepSelectedIndex() < 0) {
        CentreOn((FDeepBar.Start + FDeepBar.End) / 2);
    }
    const TTimelineHit from = SelectedHit();
    if (from.Level == 0 || (level <= 2 && from.Level <= 2)) {
        ChangeBand(level == 1 ? TBand::Majors : TBand::Subs);
        return;
    }
    const auto index = static_cast<std::size_t>(from.Bar);
    const auto [start, end] =
        from.Level <= 2
            ? std::pair(FBands.Of(static_cast<TBand>(from.Level - 1))[index].Start,
                        FBands.Of(static_cast<TBand>(from.Level - 1))[index].End)
            : std::pair(FDeep.Of(from.Level)[index].Start, FDeep.Of(from.Level)[index].End);
    if (FScale.XOf(end) < 0 || FScale.XOf(start) > width()) {
        // Its level 3 and 4 bars are made for the sub periods in view only.
        CentreOn((start + end) / 2);
    }
    const double inside = JustInside(start, end);
    if (level <= 2) {
        const TBand band = static_cast<TBand>(level - 1);
        Select(band, BarAt(FBands.Of(band), inside));
    } else {
        SelectDeep(level, DeepBarAt(FDeep.Of(level), inside));
    }
}
