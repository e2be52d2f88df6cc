// The atlas's budgets, each beside a plain scan over all places run in the same
// executable: reading the file on first use (budget 100 ms), one keystroke's
// search (2 ms, a one-letter search included), the nearest place (0.1 ms), and the
// memory the read atlas keeps (25 MB, as the counter rss_mb).

#include "atlas/Atlas.h"
#include "atlas/PlaceSearch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

std::string FileBytes() {
    std::ifstream file(ORVANEL_ATLAS_FILE, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

const TAtlas& Atlas() {
    static const TAtlas atlas = TAtlas::Read(FileBytes());
    return atlas;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The file read from disk and checked whole, its index built (the nearest places'
// tree waits for its first look-up, measured as NearestPlaceFirstLookUp).
void ReadAtlasOnFirstUse(benchmark::State& state) {
    double grown = 0.0;
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        auto atlas = std::make_unique<TAtlas>(TAtlas::Read(FileBytes()));
        // The memory counts the nearest places' tree too; neither it nor giving the
        // atlas back counts in the time.
        state.PauseTiming();
        atlas->Nearest().Build();
        grown = ResidentMegabytes() - before;
        atlas.reset();
        state.ResumeTiming();
    }
    state.counters["rss_mb"] = grown;
}
BENCHMARK(ReadAtlasOnFirstUse)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same file read and each place's name looked at once: what any reading of it costs.
void PlainScanReadingEveryName(benchmark::State& state) {
    for (auto _ : state) {
        const std::string bytes = FileBytes();
        size_t letters = 0;
        for (uint32_t place = 0; place < Atlas().Count(); ++place) {
            letters += Atlas().Folding().Fold(Atlas().Name(place))->size();
        }
        benchmark::DoNotOptimize(letters);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(PlainScanReadingEveryName)->Unit(benchmark::kMillisecond)->Repetitions(5);

const char* const Typed[] = {"l", "li", "liverp", "s", "sao paulo", "new york", "koln"};

void SearchOneKeystroke(benchmark::State& state) {
    const char* text = Typed[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchPlaces(Atlas(), text));
    }
}
BENCHMARK(SearchOneKeystroke)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Every word start of every key of every place compared with the folded text,
// ranked as the search ranks.
std::vector<uint32_t> ScanPlaces(std::string_view text) {
    const std::string word = *Atlas().Folding().Fold(text);
    std::vector<std::tuple<bool, uint32_t, int64_t>> found;
    for (uint32_t place = 0; place < Atlas().Count(); ++place) {
        const std::string_view keys = Atlas().Keys(place);
        bool match = false;
        bool exact = false;
        for (size_t at = 0; at < keys.size(); ++at) {
            if ((at == 0 || keys[at - 1] == ' ' || keys[at - 1] == '\0') &&
                keys.compare(at, word.size(), word) == 0) {
                match = true;
                exact =
                    exact || ((at == 0 || keys[at - 1] == '\0') && keys[at + word.size()] == '\0');
            }
        }
        if (match) {
            found.emplace_back(exact, Atlas().Place(place).Population, -int64_t{place});
        }
    }
    const size_t kept = std::min(found.size(), MaxPlaceMatches);
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                      std::greater<>());
    std::vector<uint32_t> places;
    for (size_t i = 0; i < kept; ++i) {
        places.push_back(static_cast<uint32_t>(-std::get<2>(found[i])));
    }
    return places;
}

void PlainScanOneKeystroke(benchmark::State& state) {
    const char* text = Typed[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScanPlaces(text));
    }
}
BENCHMARK(PlainScanOneKeystroke)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Points spread over the whole Earth, another each run.
std::vector<std::pair<double, double>> Points() {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> latitude(-60.0, 70.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    std::vector<std::pair<double, double>> points(1024);
    for (auto& point : points) {
        point = {latitude(random), longitude(random)};
    }
    return points;
}

// The first look-up of a read atlas: the tree built, then searched.
void NearestPlaceFirstLookUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TAtlas atlas = TAtlas::Read(FileBytes());
        state.ResumeTiming();
        benchmark::DoNotOptimize(atlas.Nearest().Nearest(53.4, -3.0));
    }
}
BENCHMARK(NearestPlaceFirstLookUp)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void NearestPlace(benchmark::State& state) {
    const auto points = Points();
    size_t next = 0;
    for (auto _ : state) {
        const auto& [lat, lon] = points[next++ % points.size()];
        benchmark::DoNotOptimize(Atlas().Nearest().Nearest(lat, lon));
    }
}
BENCHMARK(NearestPlace)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void PlainScanNearestPlace(benchmark::State& state) {
    const auto points = Points();
    size_t next = 0;
    for (auto _ : state) {
        const auto& [lat, lon] = points[next++ % points.size()];
        double best = 1e9;
        uint32_t nearest = 0;
        for (uint32_t place = 0; place < Atlas().Count(); ++place) {
            const double km =
                GreatCircleKm(lat, lon, Atlas().Latitude(place), Atlas().Longitude(place));
            if (km < best) {
                best = km;
                nearest = place;
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
}
BENCHMARK(PlainScanNearestPlace)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
