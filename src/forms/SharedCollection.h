#pragma once
// The program's one chart collection, made on first use (never at start-up) and
// owned by the main window; opening its file is left to the first save or list.

class TChartCollection;

TChartCollection& Collection();

// Runs the store's mending of a damaged file off the window's thread, with one
// progress box and Cancel: busy while the file is checked, then counting the charts
// copied for its indexes rebuilt (as the program's one collection does).
void ShowMendingProgress(TChartCollection& store);
