#include "forms/ToolWindows.h"

#include "desktop/Application.h"
#include "forms/ChartF.h"
#include "forms/ChartsF.h"
#include "forms/TimelineF.h"

#include <algorithm>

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
    if (Application != nullptr && !FChartWindows.empty()) {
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

TFormChart& TToolWindows::NewChartWindow() {
    if (FChartWindows.empty()) {
        Application->OnCloseQuery = [this] { return AskToSaveChanges(); };
    }
    FChartWindows.emplace_back(Application->NewForm<TFormChart>(FContext));
    return *FChartWindows.back();
}

TFormChart& TToolWindows::ChartWindow() {
    const auto first =
        std::find_if(FChartWindows.begin(), FChartWindows.end(),
                     [](const QPointer<TFormChart>& form) { return form != nullptr; });
    return first != FChartWindows.end() ? **first : NewChartWindow();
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
    for (const QPointer<TFormChart>& form : FChartWindows) {
        if (form != nullptr) {
            form->ChartsDeleted(ids);
        }
    }
}

bool TToolWindows::AskToSaveChanges() const {
    return std::all_of(FChartWindows.begin(), FChartWindows.end(),
                       [](const QPointer<TFormChart>& form) {
                           return form == nullptr || form->AskToSaveChanges();
                       });
}
