#include "desktop/PrintDialog.h"

#include "desktop/Desktop.h"
#include "printing/PrintModule.h"

TPrintDialog::TPrintDialog(QObject* parent) : QObject(parent) {}

bool TPrintDialog::Execute(QWidget* owner) {
    return Desktop().ExecPrintDialog(owner, PrintModule().Printer());
}
