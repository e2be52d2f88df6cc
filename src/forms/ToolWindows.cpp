#include "forms/ToolWindows.h"

#include "desktop/Application.h"
#include "forms/ChartF.h"
#include "forms/CollectionF.h"
#include "forms/TimeLordsF.h"
#include "forms/TimelineF.h"

namespace {

template <class TForm> TForm& MadeOnFirstUse(QPointer<TForm>& form, TToolContext& context) {
    if (form == nullptr) {
        form = Application->NewForm<TForm>(context);
    }
    return *form;
}

} // namespace

TToolWindows::TToolWindows(TToolContext& context) : FContext(context) {}

TToolWindows::~TToolWindows() {
    if (Application != nullptr && FChartWindow != nullptr) {
        Application->OnCloseQuery = nullptr;
    }
}

void TToolWindows::ShowChartWindow() {
    ChartWindow().ShowForm();
}

void TToolWindows::ShowCollectionWindow() {
    // Neither the window nor the collection's file exists before this.
    MadeOnFirstUse(FCollectionWindow, FContext).ShowForm();
}

void TToolWindows::ShowTimelineWindow() {
    MadeOnFirstUse(FTimelineWindow, FContext).ShowForm();
}

void TToolWindows::ShowTimeLordsWindow() {
    const bool made = FTimeLordsWindow == nullptr;
    TFormTimeLords& window = MadeOnFirstUse(FTimeLordsWindow, FContext);
    // A chart whose window has closed for good is none.
    if (made && FUsedChart && FUsedFrom != nullptr) {
        window.SetChart(*FUsedChart, FUsedFrom);
    }
    window.ShowForm();
}

TFormChart& TToolWindows::ChartWindow() {
    if (FChartWindow == nullptr) {
        // Its unsaved changes are asked about before the program ends.
        Application->OnCloseQuery = [form = &FChartWindow] {
            return *form == nullptr || (*form)->AskToSaveChanges();
        };
    }
    return MadeOnFirstUse(FChartWindow, FContext);
}

void TToolWindows::OpenStoredChart(int64_t id) {
    ChartWindow().OpenChart(id);
}

void TToolWindows::ChartSaved(int64_t id) {
    if (FCollectionWindow != nullptr) {
        FCollectionWindow->ChartSaved(id);
    }
}

void TToolWindows::ChartsDeleted(const std::vector<int64_t>& ids) {
    if (FChartWindow != nullptr) {
        FChartWindow->ChartsDeleted(ids);
    }
}

void TToolWindows::ChartUsed(const TUsedChart& chart, QWidget* from) {
    // Kept for the window should it be opened later.
    FUsedChart = chart;
    FUsedFrom = from;
    if (FTimeLordsWindow != nullptr) {
        FTimeLordsWindow->SetChart(chart, from);
    }
}

void TToolWindows::ListingMomentChosen(double julianDay) {
    if (FTimeLordsWindow != nullptr && FTimeLordsWindow->isVisible()) {
        FTimeLordsWindow->ListingMomentChosen(julianDay);
    }
}

void TToolWindows::NowChosen() {
    if (FTimeLordsWindow != nullptr && FTimeLordsWindow->isVisible()) {
        FTimeLordsWindow->BtnLordsNowClick();
    }
}
