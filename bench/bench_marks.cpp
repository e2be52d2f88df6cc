// The marks and the saved formats of the largest listing, 200 Valens majors from
// Capricorn (2,511 entries):
//   EndedListing    the listing with its end, as the lists hold it (they find the
//                   marks of the lines they show when they draw them), against the
//                   same listing without it (target: at most 1.1);
//   MarkedListing   the listing with every period's end and marks, as saving makes
//                   them, against the same listing without them.
// The two halves alternate within every pass, so that a busy machine slows both
// alike; "ratio" is marked over plain.
//   SaveCsv, SaveICalendar  the text of each format (target: under 50 ms).

#include "calendar/DateTime.h"
#include "exports/ExportCsv.h"
#include "exports/ExportICalendar.h"
#include "listing/Listing.h"
#include "listing/Marks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

constexpr TMajorWalk KLargestListing{2451545.0, 9, TYearType::Valens, 200, true, 2600};
constexpr TMarkBasis KBasis{9, 2460000.5};
// About as many lines as the main list shows at once.
constexpr std::size_t KLinesShown = 30;

struct TMarked {
    std::vector<TListingEntry> Entries;
    std::vector<double> Ends;
    std::vector<TPeriodMarks> Marks;
};

std::vector<TListingEntry> Plain(double& end) {
    TChronocrator chronocrator;
    TDate converter;
    std::vector<TListingEntry> entries;
    entries.reserve(2600);
    end = ListMajorPeriods(chronocrator, converter, KLargestListing, entries);
    return entries;
}

// What a list holds of a marked listing: the entries and the listing's end (the
// marks of the lines drawn at once are found when they are drawn).
TMarked Ended() {
    double end = 0;
    TMarked marked{Plain(end), {end}, {}};
    for (std::size_t n = 0; n < KLinesShown; ++n) {
        marked.Marks.push_back(
            MarksOf(marked.Entries[n], PeriodEnd(marked.Entries, n, end), KBasis));
    }
    return marked;
}

TMarked Marked() {
    double end = 0;
    TMarked marked{Plain(end), {}, {}};
    marked.Ends = PeriodEnds(marked.Entries, end);
    marked.Marks = ListingMarks(marked.Entries, marked.Ends, KBasis);
    return marked;
}

double Seconds(TClock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

template <class TMarking> void AgainstPlain(benchmark::State& state, TMarking&& marking) {
    double plainTime = 0;
    double markedTime = 0;
    for ([[maybe_unused]] auto pass : state) {
        const auto start = TClock::now();
        double listingEnd = 0;
        benchmark::DoNotOptimize(Plain(listingEnd));
        const auto middle = TClock::now();
        benchmark::DoNotOptimize(marking());
        const auto end = TClock::now();
        plainTime += Seconds(middle - start);
        markedTime += Seconds(end - middle);
    }
    state.counters["ratio"] = markedTime / plainTime;
}

void EndedListing(benchmark::State& state) {
    AgainstPlain(state, Ended);
}
BENCHMARK(EndedListing);

void MarkedListing(benchmark::State& state) {
    AgainstPlain(state, Marked);
}
BENCHMARK(MarkedListing);

template <class TWrite> void Save(benchmark::State& state, TWrite&& write) {
    const TMarked marked = Marked();
    const TExportListing listing{
        "Time Lords", marked.Entries, marked.Ends, marked.Marks, marked.Entries.back().Date,
        KBasis};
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
