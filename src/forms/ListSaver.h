#pragma once
// The save command of both windows: a list saved as PDF, plain text, CSV or
// iCalendar, the file dialog's filter choosing which.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;
class TListingView;

// The file dialog's filters, in the order of TSaveFormat.
enum class TSaveFormat : int { Pdf = 0, Text = 1, Csv = 2, ICalendar = 3 };
QStringList SaveFilters();

// The list's contents in format.
QByteArray ListingBytes(const TListingView& list, TSaveFormat format);

// The format of a chosen file: the one its extension names, else the filter's.
TSaveFormat SaveFormatOf(const QString& file, int filterIndex);
// The file the save dialog offers: the listing's name (characters a file name cannot
// hold replaced), with the PDF extension, in the documents folder (or the home
// folder where there is none).
QString OfferedFile(const QString& name);

// Runs the save dialog over owner; a cancel saves nothing. Otherwise writes the
// file whole (SaveFileAtomically), or throws EFileError for the error box.
void SaveListBox(QWidget* owner, const TListingView& list);

// Keeps command enabled exactly while list holds a data line.
void OfferWhileListed(QAction* command, const TListingView& list);
