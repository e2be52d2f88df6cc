#pragma once
// The Tools menu's windows of one main window: the chart window, the chart
// collection window, the timeline and the time lords, each made on its first use (never at
// start-up) with the context it is handed, and the news they pass to each other. Before the program
// ends, the chart window asks about its unsaved changes.

#include "forms/ToolContext.h"

#include <QPointer>
#include <cstdint>
#include <optional>
#include <vector>

class TFormChart;
class TFormCollection;
class TFormTimeLords;
class TFormTimeline;
class QWidget;

class TToolWindows {
public:
    explicit TToolWindows(TToolContext& context);
    // Takes the chart window's question back from the application.
    ~TToolWindows();
    TToolWindows(const TToolWindows&) = delete;
    TToolWindows& operator=(const TToolWindows&) = delete;

    // Each shows its window, made the first time.
    void ShowChartWindow();
    void ShowCollectionWindow();
    void ShowTimelineWindow();
    void ShowTimeLordsWindow();

    void OpenStoredChart(int64_t id);
    void ChartSaved(int64_t id);
    void ChartsDeleted(const std::vector<int64_t>& ids);
    // The time lords' news: the chart used for the listing, a moment chosen in the
    // listing's clock (a timeline bar), "Go to Now". Nothing is made for them.
    void ChartUsed(const TUsedChart& chart, QWidget* from);
    void ListingMomentChosen(double julianDay);
    void NowChosen();
    // The chart last used for the listing, if any.
    const std::optional<TUsedChart>& UsedChart() const { return FUsedChart; }

private:
    // The chart window the commands and the collection use, made the first time.
    TFormChart& ChartWindow();
    TToolContext& FContext;
    QPointer<TFormChart> FChartWindow;
    QPointer<TFormCollection> FCollectionWindow;
    QPointer<TFormTimeline> FTimelineWindow;
    QPointer<TFormTimeLords> FTimeLordsWindow;
    // The chart last used for the listing, and the chart window it came from.
    std::optional<TUsedChart> FUsedChart;
    QPointer<QWidget> FUsedFrom;
};
