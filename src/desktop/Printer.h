#pragma once
// The one printer object of the program. Both windows' print dialogs start from
// it and change it, so a printer or setting chosen in one window is where the
// other window's next print command starts.

class QPrinter;

// The program's printer, created at the first call (never at start-up) at the
// printer's own resolution, and destroyed with the application object. Must be
// called while the application object lives.
QPrinter& Printer();

// Puts another printer in its place (not owned), for instance a PDF printer;
// nullptr goes back to the program's own.
void SetPrinter(QPrinter* printer);
