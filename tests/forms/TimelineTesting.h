#pragma once
// Shared steps of the timeline window's tests: a listing opened in the timeline as
// the user opens it, zooming it in step by step as Ctrl+Plus does, and bars found
// by their place and their marks.

#include "ZodiacTesting.h"

#include "forms/TimelineF.h"
#include "timeline/TimelinePane.h"
#include "timeline/TimelineView.h"

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <functional>
#include <vector>

inline TTimelineView& View() {
    return *TimelineWindow()->TimelineView;
}

// Lists input as the user does, the list cleared a step of the message loop before,
// and opens the timeline from the menu at the size it opens with.
[[nodiscard]] inline bool OpenTimelineUnsizedOn(const TListingInput& input) {
    EnterListingInput(input);
    FormZodiac->BtnClearListClick();
    QCoreApplication::processEvents();
    QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
    return TriggerAction(FormZodiac, "Timeline1") && TimelineWindow() != nullptr &&
           QTest::qWaitForWindowExposed(TimelineWindow());
}

// OpenTimelineUnsizedOn, then the window 1200 by 420 pixels.
[[nodiscard]] inline bool OpenTimelineOn(const TListingInput& input) {
    if (!OpenTimelineUnsizedOn(input)) {
        return false;
    }
    TimelineWindow()->resize(1200, 420);
    return QTest::qWaitFor(
        [] { return View().width() == TimelineWindow()->centralWidget()->width(); });
}

// Each test's start: the main window as at start-up, the timeline hidden.
[[nodiscard]] inline bool ResetForTimeline() {
    if (!ResetMainWindow()) {
        return false;
    }
    if (TimelineWindow() != nullptr) {
        TimelineWindow()->hide();
    }
    return true;
}

inline QStringList DataLines() {
    return Lines(FormZodiac->ListBoxOrvanel).mid(KHeaderLineCount);
}

// Presses Ctrl+Plus until the zoom stops growing, calling each(step) at the widest
// zoom (0) and after every press that zoomed in. Returns the steps taken.
inline int ForEachZoomStep(const std::function<void(int)>& each) {
    int step = 0;
    each(step);
    for (;;) {
        const double before = View().Scale().DaysPerPixel;
        QTest::keyClick(&View(), Qt::Key_Plus, Qt::ControlModifier);
        if (View().Scale().DaysPerPixel >= before) {
            return step;
        }
        each(++step);
    }
}

// Draws the view as its window does and returns what the drawing wrote.
inline TTimelineRecord RecordedFrame() {
    QImage image(View().size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    TTimelineRecord record;
    View().Render(painter, View().size(), &record);
    return record;
}

inline QPoint CentreOf(TBand band, std::ptrdiff_t bar) {
    return View().BarRect(band, static_cast<std::size_t>(bar)).center().toPoint();
}

// The first bar of band with marks that pass test, -1 where none does.
template <class TTest> std::ptrdiff_t FirstBarWhere(TBand band, TTest&& test) {
    const std::vector<TTimelineBar>& bars = View().Bands().Of(band);
    for (std::size_t n = 0; n < bars.size(); ++n) {
        if (test(View().MarksOfEntry(bars[n].Entry))) {
            return static_cast<std::ptrdiff_t>(n);
        }
    }
    return -1;
}
