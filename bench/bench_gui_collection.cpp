// The chart collection at the budgets a user feels, with 100,000 charts (or as
// many as ORVANEL_BENCH_CHARTS says: 10000, 1000000): opening the collection
// window to its first rows shown (10 ms), to the whole count shown (100 ms), to
// the last chart by Ctrl+End (100 ms), and until every chart is read (beside a
// plain SELECT of the same rows: ReadEveryChartFloor; its memory as rss_mb); one
// keystroke in its search field, the first search for a word among them (20 ms); saving one chart
// (the store alone, and from the chart window while the collection window lists every chart) and
// deleting one from the list (5 ms; beside a plain insert or delete in its own
// transaction); and importing an AAF file of 50,000 records (or
// ORVANEL_BENCH_IMPORT's: into a collection of its own, beside a plain parse and
// one transaction; and through the window into the full collection, the list read
// again). The collection lives in a temporary data folder. Runs offscreen unless
// a platform is set.

#include "CollectionFloors.h"
#include "ManyCharts.h"
#include "WindowBenchmarks.h"
#include "aaf/AafReader.h"
#include "aaf/AafWriter.h"
#include "collection/ChartStore.h"
#include "collection/ChartsModel.h"
#include "controls/SpinEdit.h"
#include "forms/ChartF.h"
#include "forms/CollectionF.h"
#include "forms/SharedCollection.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>

namespace {

int FromEnvironment(const char* name, int otherwise) {
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : otherwise;
}

const int Charts = FromEnvironment("ORVANEL_BENCH_CHARTS", 100000);
const int ImportRecords = FromEnvironment("ORVANEL_BENCH_IMPORT", 50000);

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// A fresh store and window shown, and what must be seen after it.
template <class TSeen> void OpenTheWindowUntil(benchmark::State& state, TSeen seen) {
    std::unique_ptr<TFormCollection> form;
    for (auto _ : state) {
        state.PauseTiming();
        form.reset();
        delete &Collection();
        state.ResumeTiming();
        form = std::make_unique<TFormCollection>(*FormZodiac);
        form->ShowForm();
        seen(*form);
        state.PauseTiming();
        while (form->Loading()) {
            QApplication::processEvents();
        }
        state.ResumeTiming();
    }
}

void OpenTheWindowToItsFirstRows(benchmark::State& state) {
    // The rest is read in steps after the first rows are shown.
    OpenTheWindowUntil(state, [](TFormCollection& form) {
        form.repaint();
        benchmark::DoNotOptimize(form.ListViewCharts->model()->rowCount());
    });
    state.counters["charts"] = Collection().Count();
}
BENCHMARK(OpenTheWindowToItsFirstRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5);

void TheWholeCountShown(benchmark::State& state) {
    OpenTheWindowUntil(state, [](TFormCollection& form) {
        while (form.LabelChartsCount->text().startsWith("Reading")) {
            QApplication::processEvents();
        }
    });
}
BENCHMARK(TheWholeCountShown)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void CtrlEndReachesTheLastChart(benchmark::State& state) {
    TPlainSqlite plain(Collection().File());
    sqlite3_stmt* last = plain.Prepare("SELECT id FROM charts ORDER BY sort_name DESC, id DESC");
    sqlite3_step(last);
    const int64_t lastId = sqlite3_column_int64(last, 0);
    sqlite3_finalize(last);
    OpenTheWindowUntil(state, [lastId](TFormCollection& form) {
        QTableView* list = form.ListViewCharts;
        // As the list holds the focus: its first row is current.
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                                QItemSelectionModel::NoUpdate);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(list, &press);
        while (form.Charts().IdAt(list->currentIndex().row()) != lastId) {
            QApplication::processEvents();
        }
        form.repaint();
    });
}
BENCHMARK(CtrlEndReachesTheLastChart)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void OpenTheWindowUntilEveryChartIsRead(benchmark::State& state) {
    std::unique_ptr<TFormCollection> form;
    for (auto _ : state) {
        // The last window waits for its check of the file, which runs on a thread
        // of its own after the reading: not part of it.
        state.PauseTiming();
        form.reset();
        delete &Collection();
        state.ResumeTiming();
        form = std::make_unique<TFormCollection>(*FormZodiac);
        form->ShowForm();
        while (form->Loading()) {
            QApplication::processEvents();
        }
        state.counters["rows"] = form->ListViewCharts->model()->rowCount();
        state.counters["rss_mb"] = ResidentMegabytes();
    }
    form.reset();
}
BENCHMARK(OpenTheWindowUntilEveryChartIsRead)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(5);

void ReadEveryChartFloor(benchmark::State& state) {
    for (auto _ : state) {
        TPlainSqlite plain(Collection().File());
        benchmark::DoNotOptimize(plain.ReadEveryRow());
    }
}
BENCHMARK(ReadEveryChartFloor)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);

// The collection window shown with every chart read.
TFormCollection& ShowEveryChart() {
    FormZodiac->Charts1Click();
    auto& form = *Application->FindForm<TFormCollection>("FormCharts");
    while (form.Loading()) {
        QApplication::processEvents();
    }
    return form;
}

// The search's texts before and after one keystroke: 0 types the next letter of a
// name (the search narrows), 1 deletes the last letter (a search of every chart
// again), 2 types the next digit of a birth date, 3 deletes it; 4 and 5 delete the
// last digit of a date, or letter of a name, not searched lately (the first search
// of every chart for it).
std::pair<QString, QString> SearchTexts(int kind) {
    static const char* const Texts[][2] = {{"m\u00FCller 1", "m\u00FCller 12"},
                                           {"m\u00FCller 12", "m\u00FCller 1"},
                                           {"1985-0", "1985-06"},
                                           {"1985-06", "1985-0"}};
    static const char* const Names[] = {"doe",    "smith",    "m\u00FCller", "garc\u00EDa",
                                        "rossi",  "nakamura", "novak",       "dubois",
                                        "larsen", "kowalski"};
    // More than the searches the list keeps the rows of.
    static int round = 0;
    ++round;
    if (kind == 4) {
        const QString year = QString::number(1900 + round % 120);
        return {year + "-06", year + "-0"};
    }
    if (kind == 5) {
        const QString name = QString::fromUtf8(Names[round % 10]);
        return {name + "q", name};
    }
    return {QString::fromUtf8(Texts[kind][0]), QString::fromUtf8(Texts[kind][1])};
}

void SearchKeystroke(benchmark::State& state) {
    TFormCollection& charts = ShowEveryChart();
    QLineEdit* search = charts.EditChartsSearch;
    for (auto _ : state) {
        state.PauseTiming();
        const auto [before, after] = SearchTexts(static_cast<int>(state.range(0)));
        search->setText(before);
        QApplication::processEvents();
        state.ResumeTiming();
        search->setText(after);
        charts.repaint();
    }
    state.counters["shown"] = charts.ListViewCharts->model()->rowCount();
    search->clear();
    charts.hide();
}
BENCHMARK(SearchKeystroke)
    ->ArgName("kind")
    ->DenseRange(0, 5)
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

void SaveOneChartFloor(benchmark::State& state) {
    TPlainSqlite plain(Collection().File());
    const std::vector<TChartRecord> chart = ManyCharts(1, 7);
    for (auto _ : state) {
        plain.Insert(chart);
    }
}
BENCHMARK(SaveOneChartFloor)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Deleting one chart with every chart listed: the store's delete and the list's
// update together, as the Delete button does once it is answered.
void DeleteOneChartFromTheList(benchmark::State& state) {
    TFormCollection& charts = ShowEveryChart();
    TChartCollection& store = Collection();
    const std::vector<TChartRecord> made = ManyCharts(1, 9);
    for (auto _ : state) {
        state.PauseTiming();
        TChartRecord chart = made.front();
        store.Save(chart);
        charts.ChartSaved(chart.Id);
        state.ResumeTiming();
        store.Delete({chart.Id});
        charts.Charts().RemoveIds({chart.Id});
    }
    state.counters["listed"] = charts.ListViewCharts->model()->rowCount();
    charts.hide();
}
BENCHMARK(DeleteOneChartFromTheList)->Unit(benchmark::kMillisecond)->Repetitions(5);

void DeleteOneChartFloor(benchmark::State& state) {
    TPlainSqlite plain(Collection().File());
    const std::vector<TChartRecord> made = ManyCharts(1, 9);
    for (auto _ : state) {
        state.PauseTiming();
        plain.Insert(made);
        state.ResumeTiming();
        plain.Delete(plain.LastId());
    }
}
BENCHMARK(DeleteOneChartFloor)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A new chart has no date, time or zone until they are given: typed, and the zone
// chosen from the list, as the user does.
void GiveBirthData(TFormChart& chart) {
    chart.SpinEditChartYear->SetText("1985");
    chart.ComboBoxChartMonth->setCurrentIndex(5);
    chart.SpinEditChartDay->SetText("6");
    chart.EditChartTime->setText("10:30");
    chart.ComboBoxChartZone->setCurrentIndex(chart.ComboBoxChartZone->findText("Europe/Zurich"));
}

// Saving from the chart window while the collection window lists every chart: the
// store's save and the list's update together. 0 saves a new chart each time, 1
// the same chart again.
void SaveFromTheChartWindow(benchmark::State& state) {
    TFormCollection& charts = ShowEveryChart();
    FormZodiac->StartFromChart1Click();
    TFormChart& chart = *Application->FindForm<TFormChart>("FormChart");
    GiveBirthData(chart);
    // Saved once first, so that "Ne&w" has no changes to ask about.
    chart.BtnChartSaveClick();
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            chart.BtnChartNewClick();
            chart.EditChartName->setText("Saved, New");
            GiveBirthData(chart);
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

const std::string& ImportFile() {
    static const std::string file = WriteAaf(ManyCharts(ImportRecords, 11)).Text;
    return file;
}

// A collection of its own for each import.
QString ImportTarget() {
    static int round = 0;
    return Folder().filePath(QString("import-%1/charts.sqlite").arg(++round));
}

// Reading and importing the file into a collection of its own; the memory grown.
void ImportAafFile(benchmark::State& state) {
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        TChartStore store(ImportTarget());
        store.Open();
        const TAafReading read = ReadAaf(ImportFile());
        const TImportCounts counts = store.Import(read.Charts);
        state.counters["imported"] = counts.Imported;
        state.counters["grown_mb"] = ResidentMegabytes() - before;
    }
}
BENCHMARK(ImportAafFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void ImportAafFileFloor(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = ImportTarget();
        TChartStore(target).Open();
        state.ResumeTiming();
        const double before = ResidentMegabytes();
        const TAafReading read = ReadAaf(ImportFile());
        TPlainSqlite(target).Insert(read.Charts);
        state.counters["imported"] = static_cast<double>(read.Charts.size());
        state.counters["grown_mb"] = ResidentMegabytes() - before;
    }
}
BENCHMARK(ImportAafFileFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The import as the user meets it: the file read, checked against the charts
// stored, stored, and its charts added to the list and shown with the report; the
// longest the window's thread waited meanwhile (longest_gap_ms: a 10 ms timer's
// longest gap). Each run's charts are deleted again before the next.
void ImportIntoTheFullCollection(benchmark::State& state) {
    const QString file = Folder().filePath("import.aaf");
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(ImportFile()));
    out.close();
    TFormCollection& charts = ShowEveryChart();
    for (auto _ : state) {
        state.PauseTiming();
        TPlainSqlite plain(Collection().File());
        sqlite3_stmt* last = plain.Prepare("SELECT max(id) FROM charts");
        sqlite3_step(last);
        const int64_t before = sqlite3_column_int64(last, 0);
        sqlite3_finalize(last);
        TLongestGap gap;
        state.ResumeTiming();
        charts.ImportCharts(file);
        state.PauseTiming();
        state.counters["longest_gap_ms"] = static_cast<double>(gap.Longest());
        state.counters["listed"] = charts.ListViewCharts->model()->rowCount();
        plain.Exec(("DELETE FROM charts WHERE id > " + std::to_string(before)).c_str());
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
    // In parts, so that the charts made are never all held at once.
    constexpr int Part = 100000;
    for (int done = 0; done < Charts; done += Part) {
        store.Import(ManyCharts(std::min(Part, Charts - done), 3 + static_cast<unsigned>(done)));
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, FillTheCollection);
}
