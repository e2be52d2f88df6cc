#pragma once
// The save command of both windows: a list saved as PDF, plain text, CSV or
// iCalendar, the file dialog's filter choosing which.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class QAction;
class QWidget;
class TListingView;
struct TListingSource;

// The file dialog's filters, in the order of TSaveFormat.
enum class TSaveFormat : int { Pdf = 0, Text = 1, Csv = 2, ICalendar = 3 };
QStringList SaveFilters();

// The list's contents in format, naming what it was computed from.
QByteArray ListingBytes(const TListingView& list, TSaveFormat format, const TListingSource& source);

// The format of a chosen file: the one its extension names, else the filter's.
TSaveFormat SaveFormatOf(const QString& file, int filterIndex);
// name with the characters a file name cannot hold made "-", and fallback put in
// front of an empty name or one that would hide the file.
QString SafeFileName(const QString& name, const QString& fallback);
// folder's base + extension, or "base (2)" + extension, "base (3)" ... where the
// file exists.
QString FreeFileName(const QString& folder, const QString& base, const QString& extension);
// The file the save dialog offers: name made safe (SafeFileName), with the PDF
// extension, in the folder a listing was last saved to (the documents folder the
// first time), numbered where the file exists.
QString OfferedFile(const QString& name);
// The name a listing's file is offered under: the name its header shows.
QString ListingFileName(const TListingView& list);

// The name a level 3 and 4 listing's file is offered under: "<name> L3-4 <sign>
// <YYYY-MM-DD>", of the line's sign and start.
QString SubListingFileName(const TListingSource& source, int32_t sign, double start);

// Runs the save dialog over owner, offering fileName; a cancel saves nothing.
// Otherwise writes the file whole (SaveFileAtomically), or throws EFileError for the
// error box.
void SaveListBox(QWidget* owner, const TListingView& list, const TListingSource& source,
                 const QString& fileName);

// Keeps command enabled exactly while list holds a data line.
void OfferWhileListed(QAction* command, const TListingView& list);
