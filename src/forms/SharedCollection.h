#pragma once
// The program's one chart collection, made on first use (never at start-up) and
// owned by the main window; opening its file is left to the first save or list.

class TChartCollection;

TChartCollection& Collection();
