#pragma once
// Printing, in the print module (rtl/Modules.h): Qt's print support (and the CUPS
// libraries under it) is loaded with the first print command, print dialog or PDF,
// never at start-up. The module holds the printer, its dialog and the text device
// (printing/Printer.h, printing/TextDevice.h, printing/LinePrinter.h); the program
// reaches them through this table only.

#include <QByteArray>
#include <QStringList>
#include <functional>

class QColor;
class QFont;
class QPainter;
class QPrinter;
class QRectF;
class QWidget;

// Paints a page: the painter on the printer and the printable area.
using TPagePainter = std::function<void(QPainter& painter, const QRectF& area)>;

struct TPrintModule {
    QPrinter& (*Printer)();
    bool (*HasDefaultPrinter)();
    bool (*RunPrintDialog)(QWidget* owner, QPrinter& printer);
    void (*PrintLines)(QPrinter& printer, const QStringList& lines, const QFont& font,
                       const QColor& color, int screenDpi);
    // One page painted by paint into the page's printable area (in the printer's
    // pixels), and the same page on A4 as a PDF document (desktop/LinePrinter.h).
    void (*PrintPage)(QPrinter& printer, const TPagePainter& paint);
    QByteArray (*PdfOfPage)(const TPagePainter& paint);
    // The print dialog with a file as a target too, which a system without
    // printers still offers (printing/Printer.h).
    bool (*RunFilePrintDialog)(QWidget* owner, QPrinter& printer, QString& file);
    // Lines printed with each page numbered, and the same on A4 as a PDF document.
    void (*PrintNumberedLines)(QPrinter& printer, const QStringList& lines, const QFont& font,
                               const QColor& color, int screenDpi);
    QByteArray (*PdfOfNumberedLines)(const QStringList& lines, const QFont& font,
                                     const QColor& color, int screenDpi);
};

// The print module's functions, the module loaded at the first call. Throws
// EModuleError when it cannot be loaded.
const TPrintModule& PrintModule();
