// The timeline window's own state between runs: its place and size, and its zoom as
// the days across the view (desktop/KeptWindow.h).

#include "forms/TimelineF.h"

#include "desktop/ToolSettings.h"
#include "listing/TimelineScale.h"
#include "timeline/TimelineView.h"

#include <algorithm>
#include <cmath>

namespace {

double DaysShown(const TTimelineView& view) {
    return view.Scale().DaysPerPixel * view.width();
}

} // namespace

void TFormTimeline::KeepWindowState() {
    const QString daysKey = WindowKey(this, "DaysShown");
    bool number = false;
    const double days = ToolSettings().Value(daysKey).toDouble(&number);
    FKeptDaysShown = number && std::isfinite(days) && days > 0 ? days : 0.0;
    FKeptWindow = std::make_unique<TKeptWindow>(this, FPlaced, [this, daysKey] {
        if (!TimelineView->IsEmpty() && TimelineView->width() > 0) {
            ToolSettings().SetValue(daysKey, DaysShown(*TimelineView));
        }
    });
}

void TFormTimeline::ShowKeptZoom() {
    if (FKeptDaysShown <= 0 || TimelineView->IsEmpty() || !TimelineView->isVisible()) {
        return;
    }
    // Zoomed about now where the listing's days show it, else about the left edge.
    const double nowX = TimelineView->Scale().XOf(TimelineView->NowDay());
    TimelineView->ZoomBy(DaysShown(*TimelineView) / FKeptDaysShown,
                         std::clamp(nowX, 0.0, static_cast<double>(TimelineView->width())));
    FKeptDaysShown = 0;
}
