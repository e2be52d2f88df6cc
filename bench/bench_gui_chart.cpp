// The chart window's results refresh as the user types: one changed character of
// the birth time reads every field, converts the local time by the time zone,
// casts the chart with its five planets and seven Lots and fills the result table
// (target: under 1 ms). Runs offscreen unless a platform is set.

#include "WindowBenchmarks.h"
#include "chartviews/ChartModel.h"
#include "chartviews/ChartView.h"
#include "forms/ChartF.h"

#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

void RefreshAfterATypedCharacter(benchmark::State& state) {
    TFormChart& chart = *Application->FindForm<TFormChart>("FormChart");
    chart.ComboBoxChartZone->setCurrentText(state.range(0) == 0 ? "Universal Time"
                                                                : "Europe/London");
    // Every text a reading time, so that each refresh casts a chart.
    const QStringList times = {"12:05", "12:05:2", "12:05:20", "12:05:3", "12:05:30"};
    qsizetype next = 0;
    for (auto _ : state) {
        chart.EditChartTime->setText(times[next]);
        next = (next + 1) % times.size();
    }
    state.counters["rows"] = static_cast<double>(chart.ListBoxChart->Model()->rowCount());
}
BENCHMARK(RefreshAfterATypedCharacter)
    ->ArgName("zone")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, [] { FormZodiac->StartFromChart1Click(); });
}
