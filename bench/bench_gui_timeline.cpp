// The timeline window on the longest listing, 200 Valens majors from Capricorn
// (2,511 bars):
//   Paint/zoom   one frame at the widest zoom (1), zoomed in 10 times (labels on most
//                majors), and 200 times (a single major)
//   PaintZoomStep/step  one frame after step presses of Ctrl+Plus from the widest
//                zoom around the window's middle, for every step down to the
//                narrowest (4 days), with the bands that step shows ("bands": 2 to 4)
//   EnterDeepBands  the first zoom step that shows level 3 on a fresh listing: the
//                sub periods in view walked, and the frame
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

constexpr double KZoomStep = 1.25;
constexpr int KWidth = 1200;

// The timeline window, made by its command the first time.
TFormTimeline& Timeline() {
    auto* form = Application->FindForm<TFormTimeline>("FormTimeline");
    if (form == nullptr) {
        FormZodiac->Timeline1Click();
        form = Application->FindForm<TFormTimeline>("FormTimeline");
    }
    return *form;
}

TTimelineView& FreshView() {
    TTimelineView& view = *Timeline().TimelineView;
    view.resize(KWidth, 300);
    Timeline().Refresh();
    return view;
}

// Zooms the view from the widest to step presses in, around its middle.
void ZoomToStep(TTimelineView& view, int64_t step) {
    view.ZoomBy(1e-9, KWidth / 2.0);
    for (int64_t n = 0; n < step; ++n) {
        view.ZoomBy(KZoomStep, KWidth / 2.0);
    }
}

void Paint(benchmark::State& state) {
    TTimelineView& view = FreshView();
    ZoomToStep(view, 0);
    view.ZoomBy(static_cast<double>(state.range(0)), KWidth / 2.0);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.Render(painter, view.size());
    }
    state.counters["lines"] = static_cast<double>(view.EntryCount());
}

void PaintZoomStep(benchmark::State& state) {
    TTimelineView& view = FreshView();
    ZoomToStep(view, state.range(0));
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.Render(painter, view.size());
    }
    state.counters["bands"] = view.DeepestLevel();
    state.counters["days"] = view.Scale().DaysPerPixel * KWidth;
}

// The presses of Ctrl+Plus from the widest zoom to the narrowest.
int64_t ZoomSteps() {
    TTimelineView& view = FreshView();
    ZoomToStep(view, 0);
    int64_t steps = 0;
    for (double before = 0.0; before != view.Scale().DaysPerPixel; ++steps) {
        before = view.Scale().DaysPerPixel;
        view.ZoomBy(KZoomStep, KWidth / 2.0);
    }
    ZoomToStep(view, 0);
    return steps - 1;
}

void EnterDeepBands(benchmark::State& state) {
    TTimelineView& view = FreshView();
    int64_t step = 0;
    for (ZoomToStep(view, 0); view.DeepestLevel() < 3; ++step) {
        view.ZoomBy(KZoomStep, KWidth / 2.0);
    }
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        Timeline().Refresh();
        ZoomToStep(view, step - 1);
        state.ResumeTiming();
        view.ZoomBy(KZoomStep, KWidth / 2.0);
        QPainter painter(&image);
        view.Render(painter, view.size());
    }
    state.counters["step"] = static_cast<double>(step);
}

void CreateWindow(benchmark::State& state) {
    // Apart from the program's own window, which the application keeps.
    for (auto _ : state) {
        auto* form = new TFormTimeline(*FormZodiac);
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
        Timeline().hide();
        Timeline().Refresh();
        FormZodiac->Timeline1Click();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(Paint)->Arg(1)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterDeepBands)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, [] {
        ListLongest();
        // Every zoom step of this listing, counted on it.
        benchmark::RegisterBenchmark("PaintZoomStep", PaintZoomStep)
            ->DenseRange(0, ZoomSteps())
            ->Unit(benchmark::kMillisecond);
    });
}
