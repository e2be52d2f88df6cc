// The marks and the saved formats of the largest listing, 200 Valens majors from
// Capricorn (2,511 entries):
//   MarkedListing   the listing with its end, periods' ends and marks against the
//                   same listing without them, the two alternating within every pass
//                   so that a busy machine slows both alike; "ratio" is marked over
//                   plain (target: at most 1.1).
//   SaveCsv, SaveICalendar  the text of each format (target: under 50 ms).

#include "calendar/DateTime.h"
#include "listing/ExportCsv.h"
#include "listing/ExportICalendar.h"
#include "listing/Listing.h"
#include "listing/Marks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

constexpr TMajorWalk KLargestListing{2451545.0, 9, TYearType::Valens, 200, true, 2600};
constexpr TMarkBasis KBasis{9, 2460000.5};

struct TMarked {
    std::vector<TListingEntry> Entries;
    std::vector<double> Ends;
    std::vector<TPeriodMarks> Marks;
};

std::vector<TListingEntry> Plain() {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    entries.reserve(2600);
    ListMajorPeriods(chronocrator, converter, KLargestListing, entries);
    return entries;
}

TMarked Marked() {
    TMarked marked{Plain(), {}, {}};
    TChronocrator chronocrator;
    const double end = MajorListingEnd(chronocrator, KLargestListing, marked.Entries.size());
    marked.Ends = PeriodEnds(marked.Entries, end);
    marked.Marks = ListingMarks(marked.Entries, marked.Ends, KBasis);
    return marked;
}

double Seconds(TClock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

void MarkedListing(benchmark::State& state) {
    double plainTime = 0;
    double markedTime = 0;
    for ([[maybe_unused]] auto pass : state) {
        const auto start = TClock::now();
        benchmark::DoNotOptimize(Plain());
        const auto middle = TClock::now();
        benchmark::DoNotOptimize(Marked());
        const auto end = TClock::now();
        plainTime += Seconds(middle - start);
        markedTime += Seconds(end - middle);
    }
    state.counters["ratio"] = markedTime / plainTime;
}
BENCHMARK(MarkedListing);

template <class TWrite> void Save(benchmark::State& state, TWrite&& write) {
    const TMarked marked = Marked();
    const TExportListing listing{"Time Lords", marked.Entries, marked.Ends, marked.Marks,
                                 marked.Entries.back().Date};
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(write(listing));
    }
}

void SaveCsv(benchmark::State& state) {
    Save(state, [](const TExportListing& listing) { return ListingCsv(listing); });
}
BENCHMARK(SaveCsv)->Unit(benchmark::kMillisecond);

void SaveICalendar(benchmark::State& state) {
    Save(state, [](const TExportListing& listing) {
        return ListingICalendar(listing, "20260101T000000Z");
    });
}
BENCHMARK(SaveICalendar)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
