#pragma once
// The Tools menu's windows (the chart, the chart collection and the timeline), in
// the tools module (rtl/Modules.h): none of them is made at start-up, and the
// program links none of their code, nor the rooms only they use (chartviews/,
// places/, timeline/, zones/). The main window reaches them through this table.

struct TToolWindows {
    // Each makes its window on first use and shows it.
    void (*ShowChartWindow)();
    void (*ShowCollectionWindow)();
    void (*ShowTimelineWindow)();
};

// The tools module's functions, the module loaded at the first call. Throws
// EModuleError when it cannot be loaded.
const TToolWindows& ToolWindows();
