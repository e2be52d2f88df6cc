#pragma once
// The program's one chart collection, made on first use (never at start-up) and
// owned by the main window; opening its file is left to the first save or list.

class TChartCollection;

TChartCollection& Collection();

// Runs the store's rebuild of damaged indexes off the window's thread, with a
// progress box counting the charts copied and Cancel (as the program's one
// collection does).
void ShowMendingProgress(TChartCollection& store);
