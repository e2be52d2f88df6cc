// The releasing walks at their largest: 200 Valens majors from Capricorn (2,511 starts)
// against converting the same starts to dates alone, and the largest level 3/4 walk
// (a Valens Aquarius sub period, 284 starts).

#include "calendar/DateTime.h"
#include "periods/Chronocrators.h"
#include "periods/Releasing.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr TMajorWalk KLargestListing{2451545.0, 9, 2, 200, true, 2600};
constexpr int32_t KValens = 2;
constexpr int32_t KAquarius = 10;

// What a listing reads of each start's date to format its line.
void ReadDate(const TDate& date) {
    benchmark::DoNotOptimize(date.GetYear());
    benchmark::DoNotOptimize(date.GetMonth());
    benchmark::DoNotOptimize(date.GetDayNumber());
}

std::vector<double> LargestListingStarts() {
    TDate date;
    TChronocrator chronocrator;
    std::vector<double> starts;
    WalkMajorPeriods(date, chronocrator, KLargestListing,
                     [&starts](const TPeriodStart& start) { starts.push_back(start.JulianDay); });
    return starts;
}

int32_t WalkLargestListing(TDate& date, TChronocrator& chronocrator) {
    return WalkMajorPeriods(date, chronocrator, KLargestListing,
                            [&date](const TPeriodStart& start) {
                                benchmark::DoNotOptimize(start.Sign);
                                ReadDate(date);
                            });
}

void ConvertAlone(TDate& date, const std::vector<double>& julianDays) {
    for (const double julianDay : julianDays) {
        date.JulianToDate(julianDay);
        ReadDate(date);
    }
}

void BM_MajorWalkWithDates(benchmark::State& state) {
    TDate date;
    TChronocrator chronocrator;
    int64_t starts = 0;
    for ([[maybe_unused]] auto pass : state) {
        starts += WalkLargestListing(date, chronocrator);
    }
    state.SetItemsProcessed(starts);
}
BENCHMARK(BM_MajorWalkWithDates)->Unit(benchmark::kMicrosecond);

void BM_DatesOfTheSameStartsAlone(benchmark::State& state) {
    const std::vector<double> julianDays = LargestListingStarts();
    TDate date;
    for ([[maybe_unused]] auto pass : state) {
        ConvertAlone(date, julianDays);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(julianDays.size()));
}
BENCHMARK(BM_DatesOfTheSameStartsAlone)->Unit(benchmark::kMicrosecond);

// Both of the above in turn within each pass, so that a busy machine slows both alike;
// the counter WalkPerConversion is the walk's time over the conversions' time.
void BM_WalkAgainstConversions(benchmark::State& state) {
    using TClock = std::chrono::steady_clock;
    const std::vector<double> julianDays = LargestListingStarts();
    TDate date;
    TChronocrator chronocrator;
    TClock::duration walking{};
    TClock::duration converting{};
    for ([[maybe_unused]] auto pass : state) {
        const TClock::time_point start = TClock::now();
        WalkLargestListing(date, chronocrator);
        const TClock::time_point walked = TClock::now();
        ConvertAlone(date, julianDays);
        walking += walked - start;
        converting += TClock::now() - walked;
    }
    state.counters["WalkPerConversion"] =
        std::chrono::duration<double>(walking) / std::chrono::duration<double>(converting);
}
BENCHMARK(BM_WalkAgainstConversions)->Unit(benchmark::kMicrosecond);

void BM_SubWalkLargest(benchmark::State& state) {
    TDate date;
    TChronocrator chronocrator;
    int64_t starts = 0;
    const TPeriodSink sink = [&date](const TPeriodStart& start) {
        benchmark::DoNotOptimize(start.Sign);
        benchmark::DoNotOptimize(date.GetDay());
        ReadDate(date);
    };
    for ([[maybe_unused]] auto pass : state) {
        starts += WalkSubPeriods(date, chronocrator, KValens, 2451545.0, KAquarius, sink);
    }
    state.SetItemsProcessed(starts);
}
BENCHMARK(BM_SubWalkLargest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
