#include "platform/Desktop.h"

#include "platform/FontChooser.h"
#include "rtl/Errors.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QUrl>

namespace {

TDesktop* InstalledDesktop = nullptr;

} // namespace

void TDesktop::MessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                          const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

bool TDesktop::ExecFontDialog(QWidget* owner, QFont& font, QColor& color) {
    TFontChooser chooser(font, color, owner);
    if (chooser.exec() != QDialog::Accepted) {
        return false;
    }
    font = chooser.CurrentFont();
    color = chooser.CurrentColor();
    return true;
}

bool TDesktop::ExecPrintDialog(QWidget* owner, QPrinter& printer) {
    if (QPrinterInfo::defaultPrinter().isNull()) {
        throw EPrinter("There is no default printer currently selected");
    }
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

QString TDesktop::GetSaveFileName(QWidget* owner, const QString& caption,
                                  const QStringList& filters, int& filterIndex,
                                  const QString& file) {
    QString chosen = filters.value(filterIndex);
    QString path = QFileDialog::getSaveFileName(owner, caption, file, filters.join(";;"), &chosen);
    if (path.isEmpty()) {
        return {};
    }
    filterIndex = static_cast<int>(filters.indexOf(chosen));
    if (QFileInfo(path).suffix().isEmpty()) {
        path += "." + chosen.section("(*.", 1).section(')', 0, 0);
    }
    return path;
}

bool TDesktop::AskNumber(QWidget* owner, const QString& caption, const QString& label, int& value,
                         int minimum, int maximum) {
    bool confirmed = false;
    const int answer =
        QInputDialog::getInt(owner, caption, label, value, minimum, maximum, 1, &confirmed);
    if (confirmed) {
        value = answer;
    }
    return confirmed;
}

void TDesktop::OpenUrl(const QString& target) {
    QDesktopServices::openUrl(QUrl(target));
}

QWidget* ModalOwnerFor(QWidget* owner) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            window->windowType() != Qt::Popup) {
            return window;
        }
    }
    return owner;
}

TDesktop& Desktop() {
    static TDesktop realDesktop;
    return InstalledDesktop != nullptr ? *InstalledDesktop : realDesktop;
}

void SetDesktop(TDesktop* desktop) {
    InstalledDesktop = desktop;
}
