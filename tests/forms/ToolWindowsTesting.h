#pragma once
// The Tools windows as the tests reach them: by their object names among the
// windows the application made, nullptr before their first use makes them.

#include "desktop/Application.h"
#include "forms/ChartF.h"
#include "forms/CollectionF.h"
#include "forms/TimeLordsF.h"
#include "forms/TimelineF.h"

// The first chart window, which "Start from &Chart ..." and the collection use.
inline TFormChart* ChartWindow() {
    return Application->FindForm<TFormChart>("FormChart");
}

inline TFormCollection* CollectionWindow() {
    return Application->FindForm<TFormCollection>("FormCharts");
}

inline TFormTimeline* TimelineWindow() {
    return Application->FindForm<TFormTimeline>("FormTimeline");
}

inline TFormTimeLords* TimeLordsWindow() {
    return Application->FindForm<TFormTimeLords>("FormTimeLords");
}
