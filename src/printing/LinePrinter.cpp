#include "printing/LinePrinter.h"

#include "printing/PrintModule.h"
#include "printing/Printer.h"
#include "printing/TextDevice.h"
#include "rtl/Errors.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// A printer's usual resolution; the layout rules hold at any.
constexpr int KPdfResolution = 600;

} // namespace

void PrintLines(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& color,
                int screenDpi) {
    // The device closes the job on every way out, an error's included.
    TTextDevice device(printer);
    device.Open();
    device.SetFont(font, color, screenDpi);
    for (const QString& line : lines) {
        device.WriteLine(line);
    }
    device.Close();
}

QByteArray PdfOfLines(const QStringList& lines, const QFont& font, const QColor& color,
                      int screenDpi) {
    // QPrinter writes only to a named file: the document is made in a folder of its
    // own and read back, so that the caller can save it whole.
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
        PrintLines(printer, lines, font, color, screenDpi);
    }
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        throw EFileError(("Cannot read " + file + ": " + pdf.errorString() + ".").toStdString());
    }
    return pdf.readAll();
}

extern "C" __attribute__((visibility("default"))) const TPrintModule* OrvanelModule_print() {
    static const TPrintModule module{Printer, HasDefaultPrinter, RunPrintDialog, PrintLines,
                                     PdfOfLines};
    return &module;
}
