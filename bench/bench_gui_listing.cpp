// The two listings from the command to the list ready to paint, each against the
// floor of a list of finished texts: QListWidget::addItems of the same lines, built
// afresh as any listing must build its strings. The two halves run in every
// pass, so that a busy machine slows both alike, each first in every other pass; the
// counter "ratio" is the median over the passes of the listing's time over the
// floor's, with its quartiles "ratio_q1" and "ratio_q3" (target: at most 1.0 for both).
//   MainListing  200 Valens majors from Capricorn, the longest the window takes
//                (2,511 data lines).
//   MainListingPainted  MainListing from the click to its shown lines painted,
//                against the floor filled and painted (target: at most 1.0).
//   SubListing   the level 3 and 4 listing of the largest period, a Valens Aquarius
//                sub period (284 data lines).
//   MainListingMarked  MainListing, its shown lines drawn, with the marks
//                ("listing_us") against without them ("floor_us"); "ratio" with
//                over without (target: at most 1.1).
//   SaveMainListing  MainListing's file in each format (targets: PDF under 500 ms,
//                CSV and iCalendar under 50 ms).
// Runs offscreen unless a platform is set.

#include "WindowBenchmarks.h"
#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "forms/Level3F.h"
#include "forms/ListSaver.h"
#include "forms/ZodiacF.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"
#include "periods/Chronocrators.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

void EnterLongestListing(int32_t startSign) {
    TFormZodiac& form = *FormZodiac;
    form.SpinEditYear->SetValue(2000);
    form.ComboBoxMonth->setCurrentIndex(0);
    form.SpinEditDay->SetValue(1);
    form.EditTime->setText("12:00:00");
    form.ComboBoxStartSign->setCurrentIndex(startSign);
    form.RadioGroupOrvanelType->SetItemIndex(static_cast<int>(TYearType::Valens));
    form.SpinEditNumMajPeriods->SetValue(200);
}

// The lines of a list as bytes, for the floor to build its strings from.
std::vector<std::string> LinesOf(const QAbstractItemView& list) {
    std::vector<std::string> lines;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        lines.push_back(list.model()->index(row, 0).data().toString().toStdString());
    }
    return lines;
}

// A list like the program's, filled with finished texts.
class TFloorList {
public:
    explicit TFloorList(const QAbstractItemView& like) {
        FList.setFont(like.font());
        FList.setUniformItemSizes(true);
        FList.resize(like.size());
        FList.show();
    }

    // Draws what the list shows, as a first showing after the fill would.
    void Paint() { benchmark::DoNotOptimize(FList.viewport()->grab()); }

    void Fill(const std::vector<std::string>& lines) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(lines.size()));
        for (const std::string& line : lines) {
            texts.append(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
        }
        FList.clear();
        FList.addItems(texts);
        FList.doItemsLayout();
    }

    int Count() const { return FList.count(); }

private:
    QListWidget FList;
};

// The time f takes.
TClock::duration TimeOf(const std::function<void()>& f) {
    const TClock::time_point start = TClock::now();
    f();
    return TClock::now() - start;
}

// Runs listing and floor in every pass, each first in every other pass so that
// neither always finds the other's leftovers (freed memory, warm caches), and
// reports the median of the passes' ratios with its quartiles: a pass the shared
// machine slows touches one ratio, not the sum.
void Alternate(benchmark::State& state, const std::function<void()>& listing,
               const std::function<void()>& floor) {
    TClock::duration listed{};
    TClock::duration floored{};
    std::vector<double> ratios;
    bool listingFirst = true;
    for ([[maybe_unused]] auto pass : state) {
        TClock::duration listingTime{};
        TClock::duration floorTime{};
        if (listingFirst) {
            listingTime = TimeOf(listing);
            floorTime = TimeOf(floor);
        } else {
            floorTime = TimeOf(floor);
            listingTime = TimeOf(listing);
        }
        listingFirst = !listingFirst;
        listed += listingTime;
        floored += floorTime;
        ratios.push_back(std::chrono::duration<double>(listingTime).count() /
                         std::chrono::duration<double>(floorTime).count());
    }
    const auto perPass = [&state](TClock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["listing_us"] = perPass(listed);
    state.counters["floor_us"] = perPass(floored);
    std::sort(ratios.begin(), ratios.end());
    const auto quantile = [&ratios](double q) {
        return ratios[static_cast<std::size_t>(q * static_cast<double>(ratios.size() - 1))];
    };
    state.counters["ratio"] = quantile(0.5);
    state.counters["ratio_q1"] = quantile(0.25);
    state.counters["ratio_q3"] = quantile(0.75);
}

// The longest main listing from the click against its floor; painted: both to their
// shown lines painted, else to the list ready to paint.
void TimedMainListing(benchmark::State& state, bool painted) {
    EnterLongestListing(9);
    TListingView& list = *FormZodiac->ListBoxOrvanel;
    FormZodiac->BtnCalculateOrvanelClick();
    const std::vector<std::string> lines = LinesOf(list);
    TFloorList floor(list);
    Alternate(
        state,
        [&list, painted] {
            FormZodiac->BtnCalculateOrvanelClick();
            list.doItemsLayout();
            if (painted) {
                benchmark::DoNotOptimize(list.viewport()->grab());
            }
        },
        [&] {
            floor.Fill(lines);
            if (painted) {
                floor.Paint();
            }
        });
    state.counters["lines"] = floor.Count();
}

void MainListing(benchmark::State& state) {
    TimedMainListing(state, false);
}
BENCHMARK(MainListing)->Unit(benchmark::kMillisecond);

// MainListing from the click to the shown lines painted: the listing writes a line
// when it is shown, so only a painted list shows all it costs.
void MainListingPainted(benchmark::State& state) {
    TimedMainListing(state, true);
}
BENCHMARK(MainListingPainted)->Unit(benchmark::kMillisecond);

void SubListing(benchmark::State& state) {
    EnterLongestListing(10);
    FormZodiac->BtnCalculateOrvanelClick();
    TListingView& main = *FormZodiac->ListBoxOrvanel;
    main.setCurrentIndex(main.model()->index(3, 0));
    TListingView& list = *FormLevel3->ListBoxLevel3;
    FormZodiac->ListBoxOrvanelDblClick();
    const std::vector<std::string> lines = LinesOf(list);
    TFloorList floor(list);
    Alternate(
        state,
        [&list] {
            FormZodiac->ListBoxOrvanelDblClick();
            list.doItemsLayout();
        },
        [&] { floor.Fill(lines); });
    state.counters["lines"] = floor.Count();
}
BENCHMARK(SubListing)->Unit(benchmark::kMicrosecond);

// The main listing drawn with its marks against the same listing drawn without.
void MainListingMarked(benchmark::State& state) {
    EnterLongestListing(9);
    TListingView& list = *FormZodiac->ListBoxOrvanel;
    const auto listAndDraw = [&list](bool marked) {
        list.Lines().ShowMarks(marked);
        FormZodiac->BtnCalculateOrvanelClick();
        list.doItemsLayout();
        benchmark::DoNotOptimize(list.viewport()->grab());
    };
    Alternate(
        state, [&] { listAndDraw(true); }, [&] { listAndDraw(false); });
    list.Lines().ShowMarks(true);
}
BENCHMARK(MainListingMarked)->Unit(benchmark::kMillisecond);

// The main listing saved in each format, the file's contents made (writing them is
// the disk's business).
void SaveMainListing(benchmark::State& state) {
    EnterLongestListing(9);
    FormZodiac->BtnCalculateOrvanelClick();
    const auto format = static_cast<TSaveFormat>(state.range(0));
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(
            ListingBytes(*FormZodiac->ListBoxOrvanel, format, FormZodiac->ListingSource()));
    }
    state.SetLabel(SaveFilters()[static_cast<int>(state.range(0))].toStdString());
}
BENCHMARK(SaveMainListing)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, [] {});
}
