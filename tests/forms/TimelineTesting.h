#pragma once
// Shared steps of the timeline window's tests: the program's timeline view, the
// timeline opened from the menu on a listing, the main list's data lines, and bars
// found by their marks.

#include "ZodiacTesting.h"

#include "forms/TimelineF.h"
#include "timeline/TimelineView.h"

#include <QTest>
#include <cstddef>
#include <vector>

// The main window in its start-up options and the timeline window hidden.
inline bool ResetForTimeline() {
    if (!ResetMainWindow()) {
        return false;
    }
    if (FormTimeline != nullptr) {
        FormTimeline->hide();
    }
    return true;
}

inline TTimelineView& View() {
    return *FormTimeline->TimelineView;
}

// Lists input as the user does, the list cleared a step of the message loop
// before, and opens the timeline from the menu.
inline bool OpenTimelineOn(const TListingInput& input) {
    EnterListingInput(input);
    FormZodiac->BtnClearListClick();
    QCoreApplication::processEvents();
    QTest::mouseClick(FormZodiac->BtnCalculateOrvanel, Qt::LeftButton);
    return TriggerAction(FormZodiac, "Timeline1") && FormTimeline != nullptr &&
           QTest::qWaitForWindowExposed(FormTimeline);
}

inline QStringList DataLines() {
    return Lines(FormZodiac->ListBoxOrvanel).mid(KHeaderLineCount);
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
