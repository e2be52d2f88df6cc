// The timeline's mouse and keys.

#include "timeline/TimelineTip.h"
#include "timeline/TimelineView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr double KZoomStep = 1.25;
constexpr double KWheelNotch = 120.0;
// A press that moves no further than this is a click, not a drag.
constexpr double KDragThreshold = 4.0;
// Shift+Left/Right pan by this part of the width, Page Up/Down by this one.
constexpr double KPanPart = 0.1;
constexpr double KPagePart = 0.9;
// The tip lies this far right of and below the pointer, clear of it.
const QPoint KTipOffset(12, 20);

bool IsZoomIn(const QKeyEvent& key) {
    return key.key() == Qt::Key_Plus || key.key() == Qt::Key_Equal;
}

} // namespace

void TTimelineView::wheelEvent(QWheelEvent* event) {
    FTip->hide();
    FHovered = {};
    const double notches = event->angleDelta().y() / KWheelNotch;
    ZoomBy(std::pow(KZoomStep, notches), event->position().x());
    event->accept();
}

void TTimelineView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    FTip->hide();
    FPressed = true;
    FDragging = false;
    FPressPoint = event->position();
    FPressFirstDay = FScale.FirstDay;
}

void TTimelineView::mouseMoveEvent(QMouseEvent* event) {
    if (!FPressed) {
        const TTimelineHit hit = HitAt(event->position());
        if (hit.Level != FHovered.Level || hit.Bar != FHovered.Bar) {
            FHovered = hit;
            ShowTip(hit, event->position().toPoint() + KTipOffset);
        }
        return;
    }
    const double moved = event->position().x() - FPressPoint.x();
    FDragging = FDragging || std::abs(moved) > KDragThreshold;
    if (FDragging) {
        SetScale({FPressFirstDay - moved * FScale.DaysPerPixel, FScale.DaysPerPixel});
        setCursor(Qt::ClosedHandCursor);
    }
}

void TTimelineView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FPressed) {
        return;
    }
    FPressed = false;
    if (FDragging) {
        unsetCursor();
        return;
    }
    const TTimelineSelection hit = SelectionOf(HitAt(event->position()));
    if (hit.Bar >= 0) {
        Select(hit.Band, hit.Bar);
        emit LineClicked(static_cast<std::size_t>(SelectedEntry()));
    }
}

void TTimelineView::mouseDoubleClickEvent(QMouseEvent* event) {
    const TTimelineSelection hit = SelectionOf(HitAt(event->position()));
    if (event->button() != Qt::LeftButton || hit.Bar < 0) {
        return;
    }
    Select(hit.Band, hit.Bar);
    emit Activated(static_cast<std::size_t>(SelectedEntry()));
}

void TTimelineView::keyPressEvent(QKeyEvent* event) {
    if (IsEmpty()) {
        QWidget::keyPressEvent(event);
    } else if (HandleViewKey(*event)) {
        // The tip of the selection follows its bar to where the zoom or the pan put
        // it; a hovered bar's tip goes, as another bar may lie under the pointer now.
        if (FHovered.Level != 0) {
            FHovered = {};
            FTip->hide();
        } else if (FTip->isVisible()) {
            ShowSelectionTip();
        }
    } else if (HandleNavigationKey(*event)) {
        FHovered = {};
        ShowSelectionTip();
    } else {
        QWidget::keyPressEvent(event);
    }
}

bool TTimelineView::HandleViewKey(const QKeyEvent& key) {
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    if (ctrl && (IsZoomIn(key) || key.key() == Qt::Key_Minus)) {
        ZoomBy(IsZoomIn(key) ? KZoomStep : 1 / KZoomStep, ZoomAnchor());
        return true;
    }
    const bool shift = key.modifiers() & Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!shift) {
            return false;
        }
        PanBy((key.key() == Qt::Key_Left ? -KPanPart : KPanPart) * width());
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        PanBy((key.key() == Qt::Key_PageUp ? -KPagePart : KPagePart) * width());
        return true;
    case Qt::Key_N:
        GoToNow();
        return true;
    default:
        return false;
    }
}

bool TTimelineView::HandleNavigationKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (FDeepLevel != 0) {
            MoveDeepSelection(key.key() == Qt::Key_Left ? -1 : 1);
        } else {
            MoveSelection(key.key() == Qt::Key_Left ? -1 : 1);
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int32_t level =
            FDeepLevel != 0 ? FDeepLevel : static_cast<int32_t>(FSelection.Band) + 1;
        ChangeLevel(level + (key.key() == Qt::Key_Up ? -1 : 1));
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        SelectAtEdge(key.key() == Qt::Key_End);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (SelectedEntry() >= 0) {
            emit Activated(static_cast<std::size_t>(SelectedEntry()));
        }
        return true;
    default:
        return false;
    }
}

void TTimelineView::GoToNow() {
    CentreOn(FBasis.Now);
    if (FDeepLevel != 0) {
        SelectDeep(FDeepLevel, DeepBarAt(FDeep.Of(FDeepLevel), FBasis.Now));
        return;
    }
    // Now outside the listing keeps the selection.
    const std::ptrdiff_t bar = BarAt(FBands.Of(FSelection.Band), FBasis.Now);
    if (bar >= 0) {
        Select(FSelection.Band, bar);
    }
}

void TTimelineView::MoveSelection(std::ptrdiff_t step) {
    if (FSelection.Bar < 0) {
        // Nothing selected yet: start from the period in the middle of the window.
        const double middle = FScale.JulianDayAt(width() / 2.0);
        Select(FSelection.Band,
               std::max<std::ptrdiff_t>(BarAt(FBands.Of(FSelection.Band), middle), 0));
        return;
    }
    const auto last = static_cast<std::ptrdiff_t>(FBands.Of(FSelection.Band).size()) - 1;
    Select(FSelection.Band, std::clamp(FSelection.Bar + step, std::ptrdiff_t{0}, last));
}

void TTimelineView::ChangeBand(TBand band) {
    if (FSelection.Bar < 0) {
        FSelection.Band = band;
        MoveSelection(0);
        return;
    }
    // The period of the other band that holds the selected one's start.
    const double start = FBands.Of(FSelection.Band)[static_cast<std::size_t>(FSelection.Bar)].Start;
    Select(band, BarAt(FBands.Of(band), start));
}

void TTimelineView::SelectAtEdge(bool last) {
    CentreOn(last ? FEnd : ListingStart());
    if (FDeepLevel != 0) {
        const auto count = static_cast<std::ptrdiff_t>(FDeep.Of(FDeepLevel).size());
        SelectDeep(FDeepLevel, last ? count - 1 : 0);
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(FBands.Of(FSelection.Band).size());
    Select(FSelection.Band, last ? count - 1 : 0);
}
