#include "support/FakeDesktop.h"

#include "rtl/Errors.h"

#include <QPrinter>

void TFakeDesktop::MessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                              const QString& text) {
    FMessages.append(TMessage{owner, icon, caption, text});
    if (OnMessageBox) {
        OnMessageBox(FMessages.back());
    }
}

bool TFakeDesktop::ExecFontDialog(QWidget*, QFont& font, QColor& color) {
    ++FFontDialogCalls;
    FFontStart = font;
    FColorStart = color;
    if (!FFontConfirm) {
        return false;
    }
    font = FFontAnswer;
    if (FColorAnswer.isValid()) {
        color = FColorAnswer;
    }
    return true;
}

bool TFakeDesktop::ExecPrintDialog(QWidget*, QPrinter& printer) {
    ++FPrintDialogCalls;
    if (!FPrintFailure.isEmpty()) {
        throw EPrinter(FPrintFailure.toStdString());
    }
    return AnswerPrint(printer);
}

bool TFakeDesktop::ExecFilePrintDialog(QWidget*, QPrinter& printer, QString& file) {
    ++FFilePrintDialogCalls;
    FFilePrintOffer = file;
    if (FPrintConfirm) {
        file = FPrintPdfFile;
    }
    return AnswerPrint(printer);
}

bool TFakeDesktop::AnswerPrint(QPrinter& printer) const {
    if (FPrintConfirm && !FPrintPdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(FPrintPdfFile);
    }
    return FPrintConfirm;
}

bool TFakeDesktop::AskNumber(QWidget*, const QString&, const QString&, int& value, int, int) {
    FNumberStart = value;
    if (FNumberAnswer) {
        value = *FNumberAnswer;
    }
    return FNumberAnswer.has_value();
}

void TFakeDesktop::AnswerNumber(std::optional<int> answer) {
    FNumberAnswer = answer;
}

void TFakeDesktop::OpenUrl(const QString& target) {
    FOpenedUrls.append(target);
}

QString TFakeDesktop::GetSaveFileName(QWidget* owner, const QString&, const QStringList& filters,
                                      int& filterIndex, const QString& file) {
    ++FSaveDialogCalls;
    FSaveOwner = owner;
    FSaveFilters = filters;
    FSaveOffer = file;
    if (!FSaveFile.isEmpty()) {
        filterIndex = FSaveFilter;
    }
    return FSaveFile;
}

void TFakeDesktop::AnswerSaveDialog(const QString& file, int filterIndex) {
    FSaveFile = file;
    FSaveFilter = filterIndex;
}

QString TFakeDesktop::GetOpenFileName(QWidget*, const QString&, const QStringList& filters,
                                      const QString& folder) {
    ++FOpenDialogCalls;
    FOpenFilters = filters;
    FOpenFolder = folder;
    return FOpenFile;
}

QMessageBox::StandardButton TFakeDesktop::Ask(QWidget*, const QString&, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton) {
    FQuestions.append(text);
    if (!FAnswers.isEmpty()) {
        return FAnswers.takeFirst();
    }
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
}

namespace {

class TFakeProgress : public TProgress {
public:
    TFakeProgress(QList<int>& steps, QStringList& labels, int& maximum, int cancelAt)
        : FSteps(steps), FLabels(labels), FMaximum(maximum), FCancelAt(cancelAt) {}
    bool Step(int done) override {
        FSteps.append(done);
        return FCancelAt < 0 || done < FCancelAt;
    }
    void Relabel(const QString& label, int maximum) override {
        FLabels.append(label);
        FMaximum = maximum;
    }

private:
    QList<int>& FSteps;
    QStringList& FLabels;
    int& FMaximum;
    int FCancelAt;
};

} // namespace

std::unique_ptr<TProgress> TFakeDesktop::StartProgress(QWidget*, const QString&,
                                                       const QString& label, int maximum) {
    ++FProgressBoxes;
    FProgressMaximum = maximum;
    FProgressLabels.append(label);
    return std::make_unique<TFakeProgress>(FProgressSteps, FProgressLabels, FProgressMaximum,
                                           FCancelAt);
}

void TFakeDesktop::Reset() {
    FMessages.clear();
    OnMessageBox = nullptr;
    AnswerFontDialog(false);
    FFontStart = QFont();
    FColorStart = QColor();
    FFontDialogCalls = 0;
    AnswerPrintDialog(false);
    FPrintDialogCalls = 0;
    FFilePrintDialogCalls = 0;
    FFilePrintOffer.clear();
    FOpenedUrls.clear();
    AnswerSaveDialog(QString());
    FSaveDialogCalls = 0;
    FSaveFilters.clear();
    FSaveOffer.clear();
    FSaveOwner = nullptr;
    AnswerNumber(std::nullopt);
    FNumberStart = 0;
    FOpenFile.clear();
    FOpenDialogCalls = 0;
    FOpenFilters.clear();
    FOpenFolder.clear();
    FAnswers.clear();
    FQuestions.clear();
    FCancelAt = -1;
    FProgressSteps.clear();
    FProgressLabels.clear();
    FProgressMaximum = 0;
    FProgressBoxes = 0;
}

QString TFakeDesktop::LastMessageText() const {
    return FMessages.isEmpty() ? QString() : FMessages.back().Text;
}

void TFakeDesktop::AnswerFontDialog(bool confirm, const QFont& font, const QColor& color) {
    FFontConfirm = confirm;
    FFontAnswer = font;
    FColorAnswer = color;
}

void TFakeDesktop::AnswerPrintDialog(bool confirm, const QString& pdfFile) {
    FPrintConfirm = confirm;
    FPrintPdfFile = pdfFile;
    FPrintFailure.clear();
}

void TFakeDesktop::FailPrintDialog(const QString& message) {
    FPrintFailure = message;
}
