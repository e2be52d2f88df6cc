#pragma once
// Lines of text printed as one job through the text device, and the same pages as
// a PDF document; the print module's entry (printing/PrintModule.h).

#include "printing/PrintModule.h"

#include <QByteArray>
#include <QStringList>

class QColor;
class QFont;
class QPrinter;

// Opens printer's text device, sets the printer font from font and color (sized
// from screenDpi), writes every line and closes the device. The device is closed
// also when a step fails; the error is then rethrown. Throws EPrinter.
void PrintLines(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& color,
                int screenDpi);

// As PrintLines, each page numbered at its foot (TTextDevice::NumberPages). A file
// the printer was given as its target is forgotten after the job.
void PrintNumberedLines(QPrinter& printer, const QStringList& lines, const QFont& font,
                        const QColor& color, int screenDpi);
// The pages PrintNumberedLines produces on an A4 printer, as a PDF document. Throws
// EFileError when the document cannot be made.
QByteArray PdfOfNumberedLines(const QStringList& lines, const QFont& font, const QColor& color,
                              int screenDpi);

// Paints one page on printer as one job. Throws EPrinter when the job cannot start.
void PrintPage(QPrinter& printer, const TPagePainter& paint);

// The page PrintPage produces on an A4 printer, as a PDF document. Throws EFileError
// when the document cannot be made.
QByteArray PdfOfPage(const TPagePainter& paint);
