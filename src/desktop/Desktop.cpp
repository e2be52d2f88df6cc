#include "desktop/Desktop.h"

#include "appearance/FontChooser.h"
#include "printing/PrintModule.h"
#include "rtl/Errors.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QUrl>

namespace {

TDesktop* InstalledDesktop = nullptr;

// The window active before a modal box becomes active again after it, even when
// the box belonged to another window (which the window manager would activate).
class TActiveAgain {
public:
    TActiveAgain() : FWindow(QApplication::activeWindow()) {}
    ~TActiveAgain() {
        if (FWindow != nullptr && FWindow->isVisible()) {
            FWindow->activateWindow();
        }
    }
    TActiveAgain(const TActiveAgain&) = delete;
    TActiveAgain& operator=(const TActiveAgain&) = delete;

private:
    QPointer<QWidget> FWindow;
};

} // namespace

QWidget* ShownStayOnTopWindow(const QWidget* besides) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != besides && window->isVisible() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !window->isModal() &&
            window->windowType() != Qt::Popup) {
            return window;
        }
    }
    return nullptr;
}

QWidget* ModalOwnerFor(QWidget* owner) {
    QWidget* onTop = ShownStayOnTopWindow();
    return onTop != nullptr ? onTop : owner;
}

void FitCaption(QMessageBox& box) {
    // Room for the caption in a bold title font, beside the window manager's
    // icon and buttons; Qt leaves only a little room beyond the caption itself.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid != nullptr) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

void TDesktop::MessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                          const QString& text) {
    const TActiveAgain activeAgain;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, ModalOwnerFor(owner));
    // A typed text is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    FitCaption(box);
    box.exec();
}

bool TDesktop::ExecFontDialog(QWidget* owner, QFont& font, QColor& color) {
    const TActiveAgain activeAgain;
    TFontChooser chooser(font, color, ModalOwnerFor(owner));
    if (chooser.exec() != QDialog::Accepted) {
        return false;
    }
    font = chooser.CurrentFont();
    color = chooser.CurrentColor();
    return true;
}

bool TDesktop::ExecPrintDialog(QWidget* owner, QPrinter& printer) {
    if (!PrintModule().HasDefaultPrinter()) {
        throw EPrinter("There is no default printer currently selected");
    }
    const TActiveAgain activeAgain;
    return PrintModule().RunPrintDialog(ModalOwnerFor(owner), printer);
}

bool TDesktop::ExecFilePrintDialog(QWidget* owner, QPrinter& printer, QString& file) {
    const TActiveAgain activeAgain;
    return PrintModule().RunFilePrintDialog(ModalOwnerFor(owner), printer, file);
}

QString TDesktop::GetSaveFileName(QWidget* owner, const QString& caption,
                                  const QStringList& filters, int& filterIndex,
                                  const QString& file) {
    const TActiveAgain activeAgain;
    QFileDialog dialog(ModalOwnerFor(owner), caption);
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

QString TDesktop::GetOpenFileName(QWidget* owner, const QString& caption,
                                  const QStringList& filters, const QString& folder) {
    const TActiveAgain activeAgain;
    QFileDialog dialog(ModalOwnerFor(owner), caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

QMessageBox::StandardButton TDesktop::Ask(QWidget* owner, const QString& caption,
                                          const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton) {
    const TActiveAgain activeAgain;
    QMessageBox box(QMessageBox::Question, caption, text, buttons, ModalOwnerFor(owner));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    FitCaption(box);
    const int pressed = box.exec();
    if (buttons.testFlag(static_cast<QMessageBox::StandardButton>(pressed))) {
        return static_cast<QMessageBox::StandardButton>(pressed);
    }
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
}

namespace {

class TProgressBox : public TProgress {
public:
    TProgressBox(QWidget* owner, const QString& caption, const QString& label, int maximum)
        : FBox(label, "Cancel", 0, maximum, ModalOwnerFor(owner)) {
        FBox.setWindowTitle(caption);
        FBox.setWindowModality(Qt::WindowModal);
        FBox.setMinimumDuration(300);
        FBox.setAutoReset(false);
        FBox.setValue(0);
    }
    bool Step(int done) override {
        FBox.setValue(done);
        QApplication::processEvents();
        return !FBox.wasCanceled();
    }
    void Relabel(const QString& label, int maximum) override {
        FBox.setLabelText(label);
        FBox.setMaximum(maximum);
    }

private:
    QProgressDialog FBox;
};

} // namespace

std::unique_ptr<TProgress> TDesktop::StartProgress(QWidget* owner, const QString& caption,
                                                   const QString& label, int maximum) {
    return std::make_unique<TProgressBox>(owner, caption, label, maximum);
}

bool TDesktop::AskNumber(QWidget* owner, const QString& caption, const QString& label, int& value,
                         int minimum, int maximum) {
    const TActiveAgain activeAgain;
    bool confirmed = false;
    const int answer = QInputDialog::getInt(ModalOwnerFor(owner), caption, label, value, minimum,
                                            maximum, 1, &confirmed);
    if (confirmed) {
        value = answer;
    }
    return confirmed;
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
