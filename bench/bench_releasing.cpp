// The listings as data at their largest, every entry with its calendar date:
//   LargestMainListing   200 Valens majors from Capricorn (2,511 entries);
//   LargestSubListing    the level 3/4 listing of a Valens Aquarius sub period (284);
//   EveryPeriodOf200Years  every level 1-4 period of 200 years of Valens periods from
//                        Capricorn: the main listing and the level 3/4 listing of each
//                        of its lines (target: at most 35 ns a period).
// Each reports items_per_second and its inverse, the time per period.

#include "calendar/DateTime.h"
#include "listing/Listing.h"
#include "periods/Chronocrators.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr double KNoon2000 = 2451545.0;
constexpr int32_t KCapricorn = 9;
constexpr int32_t KAquarius = 10;
constexpr TMajorWalk KLargestListing{KNoon2000, KCapricorn, TYearType::Valens, 200, true, 2600};
// Capricorn to Scorpio, 199 years, and Sagittarius begins within the 200th.
constexpr TMajorWalk KTwoHundredYears{KNoon2000, KCapricorn, TYearType::Valens, 12, true, 2600};
constexpr double KTwoHundredYearsInDays = 200 * 365.25;

void ReportPeriods(benchmark::State& state, int64_t periods) {
    state.SetItemsProcessed(periods);
    // Seconds per period, shown with an SI prefix ("29.5n" is 29.5 ns).
    state.counters["per_period"] = benchmark::Counter(
        static_cast<double>(periods), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void LargestMainListing(benchmark::State& state) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    int64_t periods = 0;
    for ([[maybe_unused]] auto pass : state) {
        entries.clear();
        ListMajorPeriods(chronocrator, converter, KLargestListing, entries);
        benchmark::DoNotOptimize(entries.data());
        periods += static_cast<int64_t>(entries.size());
    }
    ReportPeriods(state, periods);
}
BENCHMARK(LargestMainListing)->Unit(benchmark::kMicrosecond);

void LargestSubListing(benchmark::State& state) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    int64_t periods = 0;
    for ([[maybe_unused]] auto pass : state) {
        entries.clear();
        ListSubPeriods(chronocrator, converter, TYearType::Valens, KNoon2000, KAquarius, entries);
        benchmark::DoNotOptimize(entries.data());
        periods += static_cast<int64_t>(entries.size());
    }
    ReportPeriods(state, periods);
}
BENCHMARK(LargestSubListing)->Unit(benchmark::kMicrosecond);

// The main listing's lines of the span, then the level 3/4 listing of each.
int64_t ListEveryPeriod(TChronocrator& chronocrator, TDate& converter,
                        std::vector<TListingEntry>& lines, std::vector<TListingEntry>& periods) {
    lines.clear();
    periods.clear();
    ListMajorPeriods(chronocrator, converter, KTwoHundredYears, lines);
    int64_t count = 0;
    for (const TListingEntry& line : lines) {
        if (line.JulianDay >= KNoon2000 + KTwoHundredYearsInDays) {
            break;
        }
        ++count;
        ListSubPeriods(chronocrator, converter, TYearType::Valens, line.JulianDay, line.Sign,
                       periods);
    }
    benchmark::DoNotOptimize(periods.data());
    return count + static_cast<int64_t>(periods.size());
}

void EveryPeriodOf200Years(benchmark::State& state) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> lines;
    std::vector<TListingEntry> periods;
    int64_t count = 0;
    for ([[maybe_unused]] auto pass : state) {
        count += ListEveryPeriod(chronocrator, converter, lines, periods);
    }
    ReportPeriods(state, count);
    state.counters["periods"] = static_cast<double>(count / state.iterations());
}
BENCHMARK(EveryPeriodOf200Years)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
