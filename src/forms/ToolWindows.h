#pragma once
// The Tools menu's windows of one main window: the chart window, the chart
// collection window and the timeline, each made on its first use (never at start-up)
// with the context it is handed, and the news they pass to each other. Before the
// program ends, the chart window asks about its unsaved changes.

#include <QPointer>
#include <cstdint>
#include <vector>

class TFormChart;
class TFormCollection;
class TFormTimeline;
class TToolContext;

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

    void OpenStoredChart(int64_t id);
    void ChartSaved(int64_t id);
    void ChartsDeleted(const std::vector<int64_t>& ids);

private:
    // The chart window the commands and the collection use, made the first time.
    TFormChart& ChartWindow();
    TToolContext& FContext;
    QPointer<TFormChart> FChartWindow;
    QPointer<TFormCollection> FCollectionWindow;
    QPointer<TFormTimeline> FTimelineWindow;
};
