// The atlas's budgets, each beside a plain scan over all places run in the same
// executable: reading the file on first use (budget 100 ms) and the first search
// (at most 1.5 times a plain reader that reads the file and scans its keys for the
// word: PlainReadAndScan), one keystroke's search (2 ms, a one-letter search
// included), the nearest place (0.1 ms), and the memory the read atlas keeps
// (25 MB, as the counter kept_mb).

#include "atlas/Atlas.h"
#include "atlas/PlaceSearch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <tuple>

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

// What the program holds from the allocator: the resident size would count what an
// earlier round gave back and the allocator kept.
double HeldMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0;
}

// The file read from disk and checked whole, its index built (the nearest places'
// tree waits for its first look-up, measured as NearestPlaceFirstLookUp).
void ReadAtlasOnFirstUse(benchmark::State& state) {
    double grown = 0.0;
    for (auto _ : state) {
        const double before = HeldMegabytes();
        auto atlas = std::make_unique<TAtlas>(TAtlas::Read(FileBytes()));
        // The memory counts the nearest places' tree too; neither it nor giving the
        // atlas back counts in the time.
        state.PauseTiming();
        atlas->Nearest().Build();
        grown = HeldMegabytes() - before;
        atlas.reset();
        state.ResumeTiming();
    }
    state.counters["kept_mb"] = grown;
}
BENCHMARK(ReadAtlasOnFirstUse)->Unit(benchmark::kMillisecond)->Repetitions(5);

const char* const Typed[] = {"l", "li", "liverp", "s", "sao paulo", "new york", "koln"};

// The first search of a run: the file read, the atlas made of it, one word sought.
void FirstSearch(benchmark::State& state) {
    const char* text = Typed[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) {
        const TAtlas atlas = TAtlas::Read(FileBytes());
        benchmark::DoNotOptimize(SearchPlaces(atlas, text));
    }
}
BENCHMARK(FirstSearch)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond)->Repetitions(9);

// The floor of a first search: the file read and its parts walked over as plainly
// as can be, to the keys, and every place's keys scanned for the folded word at a
// word's start, the places kept by population. No index, nothing checked or kept.
class TPlainReader {
public:
    explicit TPlainReader(std::string_view bytes) : FBytes(bytes) {}
    uint32_t Unsigned(int size) {
        uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | static_cast<unsigned char>(FBytes[FAt + static_cast<size_t>(i)]);
        }
        FAt += static_cast<size_t>(size);
        return value;
    }
    void Skip(size_t count) { FAt += count; }
    void SkipShort() { FAt += 1 + static_cast<unsigned char>(FBytes[FAt]); }
    size_t At() const { return FAt; }

private:
    std::string_view FBytes;
    size_t FAt = 0;
};

std::vector<uint32_t> PlainReadAndScan(std::string_view bytes, std::string_view word) {
    TPlainReader reader(bytes);
    reader.Skip(12);
    uint32_t counts[7];
    for (uint32_t& count : counts) {
        count = reader.Unsigned(4);
    }
    const auto [folds, zones, regions, places, keys, entries, reserved] = counts;
    reader.SkipShort();
    for (uint32_t i = 0; i < folds; ++i) {
        reader.Skip(4);
        reader.SkipShort();
    }
    for (uint32_t i = 0; i < zones; ++i) {
        reader.SkipShort();
    }
    for (uint32_t i = 0; i < regions; ++i) {
        reader.Skip(2);
        reader.SkipShort();
        reader.SkipShort();
    }
    const char* populations = bytes.data() + reader.At() + 8;
    reader.Skip(size_t{places} * 16);
    for (uint32_t i = 0; i < places; ++i) {
        reader.SkipShort();
    }
    std::vector<std::pair<uint32_t, uint32_t>> found;
    for (uint32_t place = 0; place < places; ++place) {
        const std::string_view key = bytes.substr(reader.At() + 2, reader.Unsigned(2));
        for (size_t at = 0; at + word.size() <= key.size(); ++at) {
            if ((at == 0 || key[at - 1] == ' ' || key[at - 1] == '\0') &&
                key.compare(at, word.size(), word) == 0) {
                uint32_t population = 0;
                std::memcpy(&population, populations + size_t{place} * 16, 4);
                found.emplace_back(population, place);
                break;
            }
        }
        reader.Skip(key.size());
    }
    const size_t kept = std::min(found.size(), MaxPlaceMatches);
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                      std::greater<>());
    std::vector<uint32_t> best;
    for (size_t i = 0; i < kept; ++i) {
        best.push_back(found[i].second);
    }
    return best;
}

void PlainReadAndScan(benchmark::State& state) {
    const char* text = Typed[state.range(0)];
    state.SetLabel(text);
    const std::string word = *Atlas().Folding().Fold(text);
    for (auto _ : state) {
        const std::string bytes = FileBytes();
        benchmark::DoNotOptimize(PlainReadAndScan(bytes, word));
    }
}
BENCHMARK(PlainReadAndScan)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond)->Repetitions(9);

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

int main(int argc, char** argv) {
    // Every large block comes fresh from the system, as on the atlas's first use in
    // a running program, and not from what an earlier round gave back (which the
    // allocator would keep or not by its own measure, round by round).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
