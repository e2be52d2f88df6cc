// The tools module's entry: the windows are made on first use, so that neither
// start-up nor the program's own link grows with them.

#include "desktop/Application.h"
#include "forms/ChartF.h"
#include "forms/ChartsF.h"
#include "forms/TimelineF.h"
#include "forms/ToolWindows.h"

namespace {

template <class TForm> void ShowMadeOnFirstUse(TForm*& form) {
    if (form == nullptr) {
        Application->CreateForm(form);
    }
    form->ShowForm();
}

void ShowChartWindow() {
    ShowMadeOnFirstUse(FormChart);
}

// Neither the window nor the collection's file exists before this.
void ShowCollectionWindow() {
    ShowMadeOnFirstUse(FormCharts);
}

void ShowTimelineWindow() {
    ShowMadeOnFirstUse(FormTimeline);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const TToolWindows* OrvanelModule_tools() {
    static const TToolWindows module{ShowChartWindow, ShowCollectionWindow, ShowTimelineWindow};
    return &module;
}
