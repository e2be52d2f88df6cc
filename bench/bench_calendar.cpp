// The calendar conversions at full sweep: every date from -4712-01-01 to 10000-12-31
// to its Julian Day and back.

#include "../tests/calendar/HistoricalCalendar.h"
#include "calendar/DateTime.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RoundTripEveryDate(benchmark::State& state) {
    TDate date;
    int64_t days = 0;
    for ([[maybe_unused]] auto pass : state) {
        ForEachHistoricalDate(-4712, 10000, [&date, &days](const TCalendarDate& calendarDate) {
            date.DateToJulian(calendarDate.Year, calendarDate.Month, calendarDate.Day);
            date.JulianToDate(date.GetJulianDay());
            benchmark::DoNotOptimize(date.GetDay());
            ++days;
        });
    }
    state.SetItemsProcessed(days);
}
BENCHMARK(BM_RoundTripEveryDate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
