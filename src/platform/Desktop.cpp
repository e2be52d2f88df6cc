#include "platform/Desktop.h"

#include "platform/FontChooser.h"
#include "rtl/Errors.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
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
    QFileDialog dialog(owner, caption);
    dialog.selectFile(file);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    const auto suffixOf = [](const QString& filter) {
        return filter.section("(*.", 1).section(')', 0, 0);
    };
    const QString first = filters.value(filterIndex);
    dialog.selectNameFilter(first);
    dialog.setDefaultSuffix(suffixOf(first));
    QStringList offeredSuffixes;
    for (const QString& filter : filters) {
        offeredSuffixes.append(suffixOf(filter));
    }
    // A name that carries one of the offered extensions takes the new filter's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const QString suffix = suffixOf(filter);
        dialog.setDefaultSuffix(suffix);
        const QFileInfo named(dialog.selectedFiles().value(0));
        if (offeredSuffixes.contains(named.suffix(), Qt::CaseInsensitive)) {
            dialog.selectFile(named.completeBaseName() + "." + suffix);
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().first();
}

void TDesktop::OpenUrl(const QString& target) {
    QDesktopServices::openUrl(QUrl(target));
}

TDesktop& Desktop() {
    static TDesktop realDesktop;
    return InstalledDesktop != nullptr ? *InstalledDesktop : realDesktop;
}

void SetDesktop(TDesktop* desktop) {
    InstalledDesktop = desktop;
}
