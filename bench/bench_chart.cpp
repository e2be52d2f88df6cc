// The chart for one moment: Sun, Moon, the five planets, Ascendant, sect and the
// seven Lots (target: under 1 ms, so that the chart window follows typing without
// delay). Each run
// takes another minute, so that no result of the library's last call is reused.

#include "chart/Chart.h"

#include <benchmark/benchmark.h>

namespace {

void ChartForOneMoment(benchmark::State& state) {
    const auto zodiac = static_cast<TZodiac>(state.range(0));
    double minute = 0.0;
    for (auto _ : state) {
        minute += 1.0;
        const TChart chart = CastChart({2451545.0 + minute / 1440.0, 51.5, -7.0 / 60.0, zodiac});
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(ChartForOneMoment)
    ->ArgName("zodiac")
    ->Arg(static_cast<int>(TZodiac::Tropical))
    ->Arg(static_cast<int>(TZodiac::Lahiri))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
