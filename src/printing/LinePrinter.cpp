#include "printing/LinePrinter.h"

#include "printing/PrintModule.h"
#include "printing/Printer.h"
#include "printing/TextDevice.h"
#include "rtl/Errors.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// A printer's usual resolution; the layout rules hold at any.
constexpr int KPdfResolution = 600;

// The pages print makes on an A4 printer, as a PDF document: QPrinter writes only to
// a named file, so the document is made in a folder of its own and read back, for
// the caller to save it whole.
QByteArray PdfOf(const std::function<void(QPrinter&)>& print) {
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        throw EFileError(
            ("Cannot make a temporary folder: " + folder.errorString() + ".").toStdString());
    }
    const QString file = folder.filePath("listing.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(KPdfResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(file);
        print(printer);
    }
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        throw EFileError(("Cannot read " + file + ": " + pdf.errorString() + ".").toStdString());
    }
    return pdf.readAll();
}

} // namespace

namespace {

void WriteLines(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& color,
                int screenDpi, bool numbered) {
    // The device closes the job on every way out, an error's included.
    TTextDevice device(printer);
    device.Open();
    device.SetFont(font, color, screenDpi);
    if (numbered) {
        device.NumberPages(lines);
    }
    for (const QString& line : lines) {
        device.WriteLine(line);
    }
    device.Close();
}

} // namespace

void PrintLines(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& color,
                int screenDpi) {
    WriteLines(printer, lines, font, color, screenDpi, false);
}

void PrintNumberedLines(QPrinter& printer, const QStringList& lines, const QFont& font,
                        const QColor& color, int screenDpi) {
    // A file chosen as the target is this job's alone: the next print command starts
    // at the printer again, whatever way this one ends.
    struct TForgetFile {
        QPrinter& Printer;
        ~TForgetFile() { Printer.setOutputFileName(QString()); }
    } forget{printer};
    WriteLines(printer, lines, font, color, screenDpi, true);
}

QByteArray PdfOfNumberedLines(const QStringList& lines, const QFont& font, const QColor& color,
                              int screenDpi) {
    return PdfOf(
        [&](QPrinter& printer) { PrintNumberedLines(printer, lines, font, color, screenDpi); });
}

void PrintPage(QPrinter& printer, const TPagePainter& paint) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw EPrinter("The printer cannot start the job.");
    }
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    paint(painter, QRectF(0, 0, area.width(), area.height()));
    painter.end();
}

QByteArray PdfOfPage(const TPagePainter& paint) {
    return PdfOf([&](QPrinter& printer) { PrintPage(printer, paint); });
}

extern "C" __attribute__((visibility("default"))) const TPrintModule* OrvanelModule_print() {
    static const TPrintModule module{
        Printer,   HasDefaultPrinter,  RunPrintDialog,     PrintLines,        PrintPage,
        PdfOfPage, RunFilePrintDialog, PrintNumberedLines, PdfOfNumberedLines};
    return &module;
}
