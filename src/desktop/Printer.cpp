#include "desktop/Printer.h"

#include <QCoreApplication>
#include <QPrinter>

namespace {

QPrinter* OwnPrinter = nullptr;
QPrinter* Replacement = nullptr;

// The printer must go before the application object: its print plugin is not
// usable any more after that.
void DestroyOwnPrinter() {
    delete OwnPrinter;
    OwnPrinter = nullptr;
}

} // namespace

QPrinter& Printer() {
    if (Replacement != nullptr) {
        return *Replacement;
    }
    if (OwnPrinter == nullptr) {
        OwnPrinter = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine(DestroyOwnPrinter);
    }
    return *OwnPrinter;
}

void SetPrinter(QPrinter* printer) {
    Replacement = printer;
}
