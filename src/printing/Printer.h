#pragma once
// The one printer object of the program, and Qt's print dialog over it. Both
// windows' print dialogs start from it and change it, so a printer or setting
// chosen in one window is where the other window's next print command starts.
// Part of the print module (printing/PrintModule.h): the program reaches these
// through PrintModule().

#include <QString>

class QPrintDialog;
class QPrinter;
class QWidget;

// The program's printer, created at the first call (never at start-up) at the
// printer's own resolution, and destroyed with the application object. Must be
// called while the application object lives.
QPrinter& Printer();

// Puts another printer in its place (not owned), for instance a PDF printer;
// nullptr goes back to the program's own.
void SetPrinter(QPrinter* printer);

// False when the system has no default printer (without a CUPS server, say).
bool HasDefaultPrinter();

// Runs Qt's print dialog modally over owner on printer, without page range,
// selection, current page or print to file; true when confirmed.
bool RunPrintDialog(QWidget* owner, QPrinter& printer);

// As RunPrintDialog, with printing to a (PDF) file offered, so that the dialog
// has a target where no printer is set up. file: the file the field offers where the
// printer has none chosen; on confirmation the file chosen, empty for a printer.
bool RunFilePrintDialog(QWidget* owner, QPrinter& printer, QString& file);

// Hides the print dialog's page ranges and odd/even pages for good: every page is
// printed, and Qt offers them with a CUPS printer although they are switched off.
void HidePageChoices(QPrintDialog& dialog);
