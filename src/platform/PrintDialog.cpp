#include "platform/PrintDialog.h"

#include "platform/Desktop.h"
#include "platform/Printer.h"

TPrintDialog::TPrintDialog(QObject* parent) : QObject(parent) {}

bool TPrintDialog::Execute(QWidget* owner) {
    return Desktop().ExecPrintDialog(owner, Printer());
}
