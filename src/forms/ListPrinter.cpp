#include "forms/ListPrinter.h"

#include "desktop/Desktop.h"
#include "desktop/DialogFolders.h"
#include "desktop/PrintDialog.h"
#include "exports/ListingSource.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"
#include "printing/PrintModule.h"

#include <QAbstractItemView>
#include <QDir>

namespace {

// The only left margin of a printout.
const QString LineIndent(12, QLatin1Char(' '));
// Headed printouts of either window printed to a file go to one folder.
const QString KPrintFolder = "PrintToFile";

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

QStringList HeadedLines(const TListingView& list, const TListingSource& source) {
    QStringList lines;
    for (const std::string& line : SourceLines(source)) {
        lines.append(QString::fromStdString(line));
    }
    lines.append(QString());
    const TListingModel& model = list.Lines();
    for (int row = 0; row < model.rowCount(); ++row) {
        const TPeriodMarks marks = model.Marks(row);
        lines.append(
            model.Line(row) +
            (marks.Any() ? "   (" + QString::fromStdString(MarksText(marks)) + ")" : QString()));
    }
    return lines;
}

namespace {

QStringList Indented(const QStringList& lines) {
    QStringList indented;
    for (const QString& line : lines) {
        indented.append(LineIndent + line);
    }
    return indented;
}

} // namespace

void PrintHeadedListBox(QWidget* owner, const TListingView& list, const TListingSource& source) {
    QPrinter& printer = PrintModule().Printer();
    QString file = QDir(DialogFolder(KPrintFolder)).filePath("print.pdf");
    if (!Desktop().ExecFilePrintDialog(owner, printer, file)) {
        return;
    }
    // Empty where a printer was chosen.
    RememberFolder(KPrintFolder, file);
    PrintModule().PrintNumberedLines(printer, Indented(HeadedLines(list, source)), list.font(),
                                     list.palette().color(QPalette::Text), list.logicalDpiY());
}

QByteArray HeadedListPdf(const TListingView& list, const TListingSource& source) {
    return PrintModule().PdfOfNumberedLines(Indented(HeadedLines(list, source)), list.font(),
                                            list.palette().color(QPalette::Text),
                                            list.logicalDpiY());
}
