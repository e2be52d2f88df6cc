#include "forms/ListPrinter.h"

#include "platform/PrintDialog.h"
#include "platform/Printer.h"
#include "platform/TextDevice.h"

#include <QAbstractItemView>

namespace {

// The only left margin of a printout.
const QString LineIndent(12, QLatin1Char(' '));

} // namespace

void PrintListBox(TPrintDialog& dialog, QWidget* owner, const QAbstractItemView& list) {
    if (!dialog.Execute(owner)) {
        return;
    }
    // The device closes the job on every way out, an error's included.
    TTextDevice device(Printer());
    device.Open();
    device.SetFont(list.font(), list.palette().color(QPalette::Text), list.logicalDpiY());
    const QAbstractItemModel& lines = *list.model();
    for (int row = 0; row < lines.rowCount(); ++row) {
        device.WriteLine(LineIndent + lines.index(row, 0).data().toString());
    }
    device.Close();
}
