#include "forms/ListPrinter.h"

#include "desktop/PrintDialog.h"
#include "desktop/Printer.h"
#include "desktop/TextDevice.h"

#include "rtl/Errors.h"

#include <QAbstractItemView>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The only left margin of a printout.
const QString LineIndent(12, QLatin1Char(' '));
// A printer's usual resolution; the layout rules hold at any.
constexpr int KPdfResolution = 600;

} // namespace

void PrintListBox(TPrintDialog& dialog, QWidget* owner, const QAbstractItemView& list) {
    if (!dialog.Execute(owner)) {
        return;
    }
    PrintListLines(Printer(), list);
}

void PrintListLines(QPrinter& printer, const QAbstractItemView& list) {
    // The device closes the job on every way out, an error's included.
    TTextDevice device(printer);
    device.Open();
    device.SetFont(list.font(), list.palette().color(QPalette::Text), list.logicalDpiY());
    const QAbstractItemModel& lines = *list.model();
    for (int row = 0; row < lines.rowCount(); ++row) {
        device.WriteLine(LineIndent + lines.index(row, 0).data().toString());
    }
    device.Close();
}

QByteArray ListPdf(const QAbstractItemView& list) {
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
        PrintListLines(printer, list);
    }
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        throw EFileError(("Cannot read " + file + ": " + pdf.errorString() + ".").toStdString());
    }
    return pdf.readAll();
}
