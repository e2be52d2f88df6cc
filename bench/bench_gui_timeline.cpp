// The timeline window on the longest listing, 200 Valens majors from Capricorn
// (2,511 bars):
//   PaintWidest  one frame of the whole listing at the widest zoom
//   PaintZoomed  one frame zoomed into a single major
//   OpenWindow   the hidden window taking that listing and shown

#include "WindowBenchmarks.h"
#include "forms/TimelineF.h"
#include "forms/ZodiacF.h"
#include "platform/SpinEdit.h"
#include "platform/TimelineView.h"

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

void PaintAt(benchmark::State& state, double zoom) {
    if (FormTimeline == nullptr) {
        FormZodiac->Timeline1Click();
    }
    TTimelineView& view = *FormTimeline->TimelineView;
    view.resize(1200, 300);
    FormTimeline->Refresh();
    view.ZoomBy(zoom, 600);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.Render(painter, view.size());
    }
    state.counters["bars"] =
        static_cast<double>(view.Bands().Majors.size() + view.Bands().Subs.size());
}

void PaintWidest(benchmark::State& state) {
    PaintAt(state, 1.0);
}

void PaintZoomed(benchmark::State& state) {
    PaintAt(state, 200.0);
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

BENCHMARK(PaintWidest)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintZoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, ListLongest);
}
