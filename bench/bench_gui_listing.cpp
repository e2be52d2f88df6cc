// The main listing from the click to the filled list, against filling the same
// list with the same lines alone: a 200-major Valens listing from Capricorn, the
// longest the window takes (2,511 data lines). Runs offscreen unless a platform
// is set; prints the ratio of the two (target: at most 1.5).

#include "WindowBenchmarks.h"
#include "forms/ZodiacF.h"
#include "platform/RadioGroup.h"
#include "platform/SpinEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

void EnterLongestListing() {
    TFormZodiac& form = *FormZodiac;
    form.SpinEditYear->SetValue(2000);
    form.ComboBoxMonth->setCurrentIndex(0);
    form.SpinEditDay->SetValue(1);
    form.EditTime->setText("12:00:00");
    form.ComboBoxStartSign->setCurrentIndex(9);
    form.RadioGroupOrvanelType->SetItemIndex(2);
    form.SpinEditNumMajPeriods->SetValue(200);
}

QStringList ListedLines() {
    QStringList lines;
    for (int row = 0; row < FormZodiac->ListBoxOrvanel->count(); ++row) {
        lines.append(FormZodiac->ListBoxOrvanel->item(row)->text());
    }
    return lines;
}

void ListingFromTheClick(benchmark::State& state) {
    for (auto _ : state) {
        FormZodiac->BtnCalculateOrvanelClick();
    }
    state.counters["lines"] = static_cast<double>(FormZodiac->ListBoxOrvanel->count());
}
BENCHMARK(ListingFromTheClick)->Unit(benchmark::kMillisecond);

void AddItemsOfTheSameLines(benchmark::State& state) {
    FormZodiac->BtnCalculateOrvanelClick();
    const QStringList lines = ListedLines();
    QListWidget* list = FormZodiac->ListBoxOrvanel;
    for (auto _ : state) {
        list->clear();
        list->addItems(lines);
    }
    state.counters["lines"] = static_cast<double>(list->count());
}
BENCHMARK(AddItemsOfTheSameLines)->Unit(benchmark::kMillisecond);

// The console report, followed by the ratio of the listing to the bare filling.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.run_type == Run::RT_Iteration) {
                FRealTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto listing = FRealTimes.find("ListingFromTheClick");
        const auto filling = FRealTimes.find("AddItemsOfTheSameLines");
        if (listing != FRealTimes.end() && filling != FRealTimes.end()) {
            std::printf("listing / addItems alone: %.2fx (target <= 1.5x)\n",
                        listing->second / filling->second);
        }
    }

private:
    std::map<std::string, double> FRealTimes;
};

} // namespace

int main(int argc, char** argv) {
    TRatioReporter reporter;
    return RunWindowBenchmarks(argc, argv, EnterLongestListing, &reporter);
}
