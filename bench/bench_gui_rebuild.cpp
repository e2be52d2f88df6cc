// The rebuild of a collection's damaged indexes as the user meets it, with 100,000
// charts: a page of the name index flipped, the check finding it, and the charts
// copied into a fresh file off the window's thread with the program's progress box
// (RebuildADamagedCollection; the longest the window's thread waited meanwhile as
// longest_gap_ms, a 10 ms timer's longest gap), beside the same rows copied by a
// plain program in one statement (RebuildFloor). Runs offscreen unless a platform
// is set.

#include "CollectionFloors.h"
#include "ManyCharts.h"
#include "WindowBenchmarks.h"
#include "collection/ChartStore.h"
#include "forms/SharedCollection.h"
#include "support/DamagedIndex.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Charts = 100000;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

QString SoundFile() {
    return Folder().filePath("sound/charts.sqlite");
}

// A copy of the sound collection with one page of its name index damaged, in a
// folder of its own.
QString DamagedCopy() {
    static int round = 0;
    const QString folder = Folder().filePath(QString("damaged-%1").arg(++round));
    QDir().mkpath(folder);
    const QString file = folder + "/charts.sqlite";
    TPlainSqlite(SoundFile()).Exec(("VACUUM INTO '" + file.toStdString() + "'").c_str());
    if (!DamageAnIndexPage(file, "charts_by_sort_name", 0)) {
        throw std::runtime_error("the name index has no second leaf page");
    }
    return file;
}

void RebuildADamagedCollection(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TChartStore store(DamagedCopy());
        store.Open();
        ShowMendingProgress(store);
        TLongestGap gap;
        state.ResumeTiming();
        const bool sound = store.CheckSound();
        state.PauseTiming();
        state.counters["longest_gap_ms"] = static_cast<double>(gap.Longest());
        state.counters["charts"] = store.Count();
        if (sound || store.IntegrityCheck() != "ok") {
            state.SkipWithError("the damaged copy was not rebuilt");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(RebuildADamagedCollection)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void RebuildFloor(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString damaged = DamagedCopy();
        const QString fresh = damaged + "-plain";
        {
            TChartStore made(fresh);
            made.Open();
        }
        TPlainSqlite plain(fresh);
        state.ResumeTiming();
        plain.Exec(("ATTACH DATABASE '" + damaged.toStdString() + "' AS damaged").c_str());
        plain.Exec("INSERT INTO charts SELECT * FROM damaged.charts NOT INDEXED WHERE 1");
    }
}
BENCHMARK(RebuildFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void FillTheCollection() {
    TChartStore store(SoundFile());
    store.Open();
    store.Import(ManyCharts(Charts, 5));
}

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, FillTheCollection);
}
