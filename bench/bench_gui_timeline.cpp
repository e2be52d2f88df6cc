// The timeline window on the longest listing, 200 Valens majors from Capricorn
// (2,511 bars):
//   Paint/zoom   one frame at the widest zoom (1), zoomed in 10 times (labels on most
//                majors), and 200 times (a single major)
//   CreateWindow a new window made on that listing and shown, as the first
//                "&Timeline ..." does
//   OpenWindow   the hidden window taking that listing and shown

#include "WindowBenchmarks.h"
#include "controls/SpinEdit.h"
#include "forms/TimelineF.h"
#include "forms/ZodiacF.h"
#include "timeline/TimelineView.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>

namespace {

void ListLongest() {
    FormZodiac->Valens1Click();
    FormZodiac->ComboBoxStartSign->setCurrentIndex(9);
    FormZodiac->SpinEditNumMajPeriods->SetValue(200);
    FormZodiac->BtnClearListClick();
    FormZodiac->BtnCalculateOrvanelClick();
}

void Paint(benchmark::State& state) {
    if (FormTimeline == nullptr) {
        FormZodiac->Timeline1Click();
    }
    TTimelineView& view = *FormTimeline->TimelineView;
    view.resize(1200, 300);
    FormTimeline->Refresh();
    view.ZoomBy(static_cast<double>(state.range(0)), 600);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.Render(painter, view.size());
    }
    state.counters["lines"] = static_cast<double>(view.EntryCount());
}

void CreateWindow(benchmark::State& state) {
    // Apart from the program's own window, which the application keeps.
    for (auto _ : state) {
        auto* form = new TFormTimeline();
        form->ShowForm();
        QApplication::processEvents();
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
}

void OpenWindow(benchmark::State& state) {
    // The window is made once (the application owns it); each round takes the
    // listing afresh and shows the hidden window.
    for (auto _ : state) {
        FormTimeline->hide();
        FormTimeline->Refresh();
        FormZodiac->Timeline1Click();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(Paint)->Arg(1)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, ListLongest);
}
