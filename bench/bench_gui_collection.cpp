// The chart collection with 100,000 charts, at the budgets a user feels: opening
// the collection window to its first rows shown (100 ms; and, apart, until every
// chart is read in the steps after them), one keystroke in its search field
// (20 ms), saving one chart (10 ms: the store alone, and from the chart window
// while the collection window lists every chart), and importing an AAF file of
// 50,000 records (5 s: into a collection of its own, and through the window into
// the full collection, the list read again). The collection lives in a temporary
// data folder. Runs offscreen unless a platform is set.

#include "WindowBenchmarks.h"
#include "aaf/AafReader.h"
#include "aaf/AafWriter.h"
#include "aaf/ChartMoment.h"
#include "collection/ChartStore.h"
#include "collection/ChartsModel.h"
#include "forms/ChartF.h"
#include "forms/CollectionF.h"
#include "forms/SharedCollection.h"

#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

constexpr int Charts = 100000;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// Charts with names, places and notes of the mix a practice has.
std::vector<TChartRecord> ManyCharts(int count, unsigned seed) {
    static const char* const First[] = {"Jane", "John", "Mar\u00EDa", "J\u00FCrgen", "Aisha",
                                        "Wei",  "Olga", "Pierre",     "Sven",        "Lucia"};
    static const char* const Last[] = {"Doe",    "Smith",    "M\u00FCller", "Garc\u00EDa",
                                       "Rossi",  "Nakamura", "Novak",       "Dubois",
                                       "Larsen", "Kowalski"};
    static const char* const Places[] = {"London, United Kingdom",
                                         "Z\u00FCrich, Switzerland",
                                         "New York, United States",
                                         "Krak\u00F3w, Poland",
                                         "Kyoto, Japan",
                                         "Lyon, France"};
    std::mt19937 random(seed);
    std::vector<TChartRecord> charts;
    for (int i = 0; i < count; ++i) {
        TChartRecord chart;
        chart.Name = std::string(Last[random() % 10]) + " " + std::to_string(i) + ", " +
                     First[random() % 10];
        chart.Year = 1900 + static_cast<int>(random() % 120);
        chart.Month = 1 + static_cast<int>(random() % 12);
        chart.Day = 1 + static_cast<int>(random() % 28);
        chart.TimeOfDay = static_cast<double>(random() % 86400) / 86400.0;
        chart.Zone = "UTC+01:00";
        chart.LatitudeText = "47\u00B022'N";
        chart.LongitudeText = "8\u00B033'E";
        chart.Latitude = 47.0 + 22.0 / 60.0;
        chart.Longitude = 8.0 + 33.0 / 60.0;
        chart.Place = Places[random() % 6];
        chart.Notes = "Client since " + std::to_string(2000 + random() % 25) + ". Asked about " +
                      (random() % 2 == 0 ? "career." : "relationships.");
        chart.JulianDayUT = MomentAtOffset(ChartLocalJulianDay(chart), 3600.0);
        charts.push_back(chart);
    }
    return charts;
}

void OpenTheWindowToItsFirstRows(benchmark::State& state) {
    std::unique_ptr<TFormCollection> form;
    for (auto _ : state) {
        // Closing the last window and its store is not part of opening: a fresh
        // store each time opens the file as at the first use.
        state.PauseTiming();
        form.reset();
        delete &Collection();
        state.ResumeTiming();
        form = std::make_unique<TFormCollection>(*FormZodiac);
        form->ShowForm();
        form->repaint();
        benchmark::DoNotOptimize(form->ListViewCharts->model()->rowCount());
        // The rest is read in steps after the first rows are shown.
        state.PauseTiming();
        while (form->Loading()) {
            QApplication::processEvents();
        }
        form->hide();
        state.ResumeTiming();
    }
    form.reset();
    state.counters["charts"] = Collection().Count();
}
BENCHMARK(OpenTheWindowToItsFirstRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5);

void OpenTheWindowUntilEveryChartIsRead(benchmark::State& state) {
    for (auto _ : state) {
        delete &Collection();
        TFormCollection form(*FormZodiac);
        form.ShowForm();
        while (form.Loading()) {
            QApplication::processEvents();
        }
        state.counters["rows"] = form.ListViewCharts->model()->rowCount();
    }
}
BENCHMARK(OpenTheWindowUntilEveryChartIsRead)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3);

// The collection window shown with every chart read.
TFormCollection& ShowEveryChart() {
    FormZodiac->Charts1Click();
    auto& form = *Application->FindForm<TFormCollection>("FormCharts");
    while (form.Loading()) {
        QApplication::processEvents();
    }
    return form;
}

// One keystroke: 0 types the next letter of a name (the search narrows), 1 deletes
// the last letter (a search of every chart again).
void SearchKeystroke(benchmark::State& state) {
    TFormCollection& charts = ShowEveryChart();
    QLineEdit* search = charts.EditChartsSearch;
    for (auto _ : state) {
        state.PauseTiming();
        search->setText(state.range(0) == 0 ? "m\u00FCller 1" : "m\u00FCller 12");
        QApplication::processEvents();
        state.ResumeTiming();
        search->setText(state.range(0) == 0 ? "m\u00FCller 12" : "m\u00FCller 1");
        charts.repaint();
    }
    state.counters["shown"] = charts.ListViewCharts->model()->rowCount();
    search->clear();
    charts.hide();
}
BENCHMARK(SearchKeystroke)
    ->ArgName("deleting")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

void SaveOneChart(benchmark::State& state) {
    TChartCollection& store = Collection();
    store.Open();
    std::vector<TChartRecord> charts = ManyCharts(1, 7);
    TChartRecord chart = charts.front();
    for (auto _ : state) {
        // 0 saves a new chart, 1 the same chart again.
        if (state.range(0) == 0) {
            chart.Id = 0;
        }
        store.Save(chart);
    }
    state.counters["charts"] = store.Count();
}
BENCHMARK(SaveOneChart)
    ->ArgName("again")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// Saving from the chart window while the collection window lists every chart: the
// store's save and the list's update together. 0 saves a new chart each time, 1
// the same chart again.
void SaveFromTheChartWindow(benchmark::State& state) {
    TFormCollection& charts = ShowEveryChart();
    FormZodiac->StartFromChart1Click();
    TFormChart& chart = *Application->FindForm<TFormChart>("FormChart");
    chart.EditChartTime->setText("10:30");
    // Saved once first, so that "Ne&w" has no changes to ask about.
    chart.BtnChartSaveClick();
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            chart.BtnChartNewClick();
            chart.EditChartName->setText("Saved, New");
            chart.EditChartTime->setText("10:30");
            state.ResumeTiming();
        }
        chart.BtnChartSaveClick();
    }
    state.counters["listed"] = charts.ListViewCharts->model()->rowCount();
    chart.hide();
    charts.hide();
}
BENCHMARK(SaveFromTheChartWindow)
    ->ArgName("again")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// Reading and importing a 50,000-record file into a collection of its own.
void ImportAafFile(benchmark::State& state) {
    const std::string file = WriteAaf(ManyCharts(50000, 11)).Text;
    static int round = 0;
    for (auto _ : state) {
        TChartStore store(Folder().filePath(QString("import-%1/charts.sqlite").arg(++round)));
        store.Open();
        const TAafReading read = ReadAaf(file);
        const TImportCounts counts = store.Import(read.Charts);
        state.counters["imported"] = counts.Imported;
    }
}
BENCHMARK(ImportAafFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The import as the user meets it: the file read, checked against the 100,000 charts
// stored, stored, and the list read again and shown with the report. Each run's
// charts are deleted again before the next.
void ImportIntoTheFullCollection(benchmark::State& state) {
    const QString file = Folder().filePath("import.aaf");
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(WriteAaf(ManyCharts(50000, 11)).Text));
    out.close();
    TFormCollection& charts = ShowEveryChart();
    for (auto _ : state) {
        const int64_t before = Collection().Rows().back().Id;
        charts.ImportCharts(file);
        state.PauseTiming();
        state.counters["listed"] = charts.ListViewCharts->model()->rowCount();
        std::vector<int64_t> imported;
        for (const TChartRow& row : Collection().Rows()) {
            if (row.Id > before) {
                imported.push_back(row.Id);
            }
        }
        Collection().Delete(imported);
        charts.Reload();
        state.ResumeTiming();
    }
    charts.hide();
}
BENCHMARK(ImportIntoTheFullCollection)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

void FillTheCollection() {
    qputenv("XDG_DATA_HOME", Folder().path().toUtf8());
    TChartCollection& store = Collection();
    store.Open();
    store.Import(ManyCharts(Charts, 3));
}

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, FillTheCollection);
}
