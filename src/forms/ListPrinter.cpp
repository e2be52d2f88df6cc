#include "forms/ListPrinter.h"

#include "desktop/PrintDialog.h"
#include "printing/PrintModule.h"

#include <QAbstractItemView>

namespace {

// The only left margin of a printout.
const QString LineIndent(12, QLatin1Char(' '));

// Every line of the list as printed.
QStringList PrintedLines(const QAbstractItemView& list) {
    QStringList printed;
    const QAbstractItemModel& lines = *list.model();
    for (int row = 0; row < lines.rowCount(); ++row) {
        printed.append(LineIndent + lines.index(row, 0).data().toString());
    }
    return printed;
}

} // namespace

void PrintListBox(TPrintDialog& dialog, QWidget* owner, const QAbstractItemView& list) {
    if (!dialog.Execute(owner)) {
        return;
    }
    PrintListLines(PrintModule().Printer(), list);
}

void PrintListLines(QPrinter& printer, const QAbstractItemView& list) {
    PrintModule().PrintLines(printer, PrintedLines(list), list.font(),
                             list.palette().color(QPalette::Text), list.logicalDpiY());
}

QByteArray ListPdf(const QAbstractItemView& list) {
    return PrintModule().PdfOfLines(PrintedLines(list), list.font(),
                                    list.palette().color(QPalette::Text), list.logicalDpiY());
}
