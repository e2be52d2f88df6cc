#include "printing/Printer.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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

namespace {

// Keeps a page-range control of the print dialog hidden: with a CUPS printer Qt
// shows its page ranges and odd/even pages whatever the dialog's options say.
class TKeptHidden : public QObject {
public:
    explicit TKeptHidden(QWidget* control) : QObject(control) {
        control->hide();
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) {
            QMetaObject::invokeMethod(static_cast<QWidget*>(watched), &QWidget::hide,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void HidePageChoices(QPrintDialog& dialog) {
    // The names of Qt's own print dialog's controls.
    for (const char* name : {"gbPrintRange", "pageSetLabel", "pageSetCombo"}) {
        if (auto* control = dialog.findChild<QWidget*>(name)) {
            new TKeptHidden(control);
        }
    }
}

bool HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

namespace {

bool RunDialog(QWidget* owner, QPrinter& printer, bool toFile, const QString& offeredFile = {}) {
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, toFile);
    HidePageChoices(dialog);
    // Qt's dialog would offer its file in the working folder (the name of its field).
    auto* file = dialog.findChild<QLineEdit*>("filename");
    if (!offeredFile.isEmpty() && printer.outputFileName().isEmpty() && file != nullptr) {
        file->setText(offeredFile);
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool RunPrintDialog(QWidget* owner, QPrinter& printer) {
    return RunDialog(owner, printer, false);
}

bool RunFilePrintDialog(QWidget* owner, QPrinter& printer, QString& file) {
    if (!RunDialog(owner, printer, true, file)) {
        return false;
    }
    file = printer.outputFileName();
    return true;
}
