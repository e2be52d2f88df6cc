#pragma once
// The print command of both windows: every line of a list, header lines
// included, each preceded by 12 spaces, as one job in the list's font.

#include <QByteArray>
#include <QStringList>

class QAbstractItemView;
class TListingView;
struct TListingSource;
class QPrinter;
class QWidget;
class TPrintDialog;

// Runs dialog over owner; a cancel prints nothing. Otherwise opens the printer's
// text device, sets the list's font, writes the lines and closes the device. The
// device is closed also when a step fails; the error is then rethrown for the
// error box. Throws EPrinter when there is no default printer.
void PrintListBox(TPrintDialog& dialog, QWidget* owner, const QAbstractItemView& list);

// Writes every line of list to printer as the print command does, as one job.
void PrintListLines(QPrinter& printer, const QAbstractItemView& list);

// The lines of a headed printout and of the saved PDF and text: what the listing was
// computed from, an empty line, then each line with its marks as the list shows them
// ("   (peak; now)").
QStringList HeadedLines(const TListingView& list, const TListingSource& source);

// The print dialog with a file as a target; on confirmation the headed lines, each
// page numbered, as one job. Throws EPrinter when the job cannot start.
void PrintHeadedListBox(QWidget* owner, const TListingView& list, const TListingSource& source);

// The pages of the headed printout on an A4 printer, as a PDF document.
QByteArray HeadedListPdf(const TListingView& list, const TListingSource& source);
