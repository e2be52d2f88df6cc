#pragma once
// The Tools menu's windows of one main window: the chart window, the chart
// collection window and the timeline, each made on its first use (never at start-up)
// with the context it is handed, and the news they pass to each other. More chart
// windows may be made beside the first; the collection opens its charts in the first.

#include <QPointer>
#include <cstdint>
#include <vector>

class TFormChart;
class TFormCharts;
class TFormTimeline;
class TToolContext;

class TToolWindows {
public:
    explicit TToolWindows(TToolContext& context);
    // Takes the chart windows' question back from the application.
    ~TToolWindows();
    TToolWindows(const TToolWindows&) = delete;
    TToolWindows& operator=(const TToolWindows&) = delete;

    // Each shows its window, made the first time.
    void ShowChartWindow();
    void ShowCollectionWindow();
    void ShowTimelineWindow();
    // Another chart window, hidden, beside those made before.
    TFormChart& NewChartWindow();

    void OpenStoredChart(int64_t id);
    void ChartSaved(int64_t id);
    void ChartsDeleted(const std::vector<int64_t>& ids);

private:
    TFormChart& ChartWindow();
    // The question on unsaved changes of every chart window, before the program ends.
    bool AskToSaveChanges() const;

    TToolContext& FContext;
    std::vector<QPointer<TFormChart>> FChartWindows;
    QPointer<TFormCharts> FCollectionWindow;
    QPointer<TFormTimeline> FTimelineWindow;
};
