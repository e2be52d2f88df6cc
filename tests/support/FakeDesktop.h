#pragma once
// A desktop for tests: nothing blocks and nothing leaves the program. Message
// boxes are recorded; the font and print dialogs give the answers set
// beforehand (they stay until changed or Reset); opened addresses are recorded.

#include "desktop/Desktop.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TFakeDesktop : public TDesktop {
public:
    struct TMessage {
        QPointer<QWidget> Owner;
        QMessageBox::Icon Icon;
        QString Caption;
        QString Text;
    };

    void MessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                    const QString& text) override;
    bool ExecFontDialog(QWidget* owner, QFont& font, QColor& color) override;
    bool ExecPrintDialog(QWidget* owner, QPrinter& printer) override;
    // Answers as the print dialog does (AnswerPrintDialog), and never fails.
    bool ExecFilePrintDialog(QWidget* owner, QPrinter& printer, QString& file) override;
    QString GetSaveFileName(QWidget* owner, const QString& caption, const QStringList& filters,
                            int& filterIndex, const QString& file) override;
    bool AskNumber(QWidget* owner, const QString& caption, const QString& label, int& value,
                   int minimum, int maximum) override;
    QString GetOpenFileName(QWidget* owner, const QString& caption, const QStringList& filters,
                            const QString& folder) override;
    QMessageBox::StandardButton Ask(QWidget* owner, const QString& caption, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override;
    std::unique_ptr<TProgress> StartProgress(QWidget* owner, const QString& caption,
                                             const QString& label, int maximum) override;
    void OpenUrl(const QString& target) override;

    // Forgets every record and answer: dialogs cancel, nothing throws.
    void Reset();

    // Message boxes shown, oldest first.
    const QList<TMessage>& Messages() const { return FMessages; }
    // The text of the last box; empty when none was shown.
    QString LastMessageText() const;
    // Runs inside MessageBox after recording, e.g. to look at the windows while
    // the box would be open.
    std::function<void(const TMessage&)> OnMessageBox;

    // The font dialog confirms with font and color, or cancels.
    void AnswerFontDialog(bool confirm, const QFont& font = QFont(),
                          const QColor& color = QColor());
    int FontDialogCalls() const { return FFontDialogCalls; }
    // The font and colour the last font dialog started from.
    QFont FontDialogStartFont() const { return FFontStart; }
    QColor FontDialogStartColor() const { return FColorStart; }

    // The print dialog confirms or cancels; on confirmation with a pdfFile the
    // printer is turned to PDF output into that file.
    void AnswerPrintDialog(bool confirm, const QString& pdfFile = QString());
    // The print dialog throws EPrinter(message) instead of answering.
    void FailPrintDialog(const QString& message);
    int PrintDialogCalls() const { return FPrintDialogCalls; }
    int FilePrintDialogCalls() const { return FFilePrintDialogCalls; }
    // The file the last print dialog with a file target offered.
    QString FilePrintOffer() const { return FFilePrintOffer; }

    // The save dialog chooses file with the filter of filterIndex; an empty file
    // cancels. The filters and the file it was offered are kept.
    void AnswerSaveDialog(const QString& file, int filterIndex = 0);
    int SaveDialogCalls() const { return FSaveDialogCalls; }
    QStringList SaveDialogFilters() const { return FSaveFilters; }
    QString SaveDialogOffer() const { return FSaveOffer; }
    // The window that owned the last save dialog.
    QWidget* SaveDialogOwner() const { return FSaveOwner; }

    // The number question confirms with answer, or cancels when answer is empty.
    void AnswerNumber(std::optional<int> answer);
    // The value the last number question started from.
    int NumberStart() const { return FNumberStart; }

    QStringList OpenedUrls() const { return FOpenedUrls; }

    // The open dialog chooses file; an empty file cancels.
    void AnswerOpenDialog(const QString& file) { FOpenFile = file; }
    int OpenDialogCalls() const { return FOpenDialogCalls; }
    QStringList OpenDialogFilters() const { return FOpenFilters; }
    // The folder the last open dialog was opened in.
    QString OpenDialogFolder() const { return FOpenFolder; }

    // Questions answer with the answers given, oldest first; without one left,
    // with Cancel (else No). The texts asked are kept.
    void AnswerQuestions(const QList<QMessageBox::StandardButton>& answers) { FAnswers = answers; }
    QStringList Questions() const { return FQuestions; }

    // The progress box: the steps it was shown, the labels it showed, oldest first,
    // its last maximum, and the step from which Cancel is pressed (-1: never).
    void CancelProgressAt(int done) { FCancelAt = done; }
    QList<int> ProgressSteps() const { return FProgressSteps; }
    QStringList ProgressLabels() const { return FProgressLabels; }
    int ProgressMaximum() const { return FProgressMaximum; }
    int ProgressBoxes() const { return FProgressBoxes; }

private:
    bool AnswerPrint(QPrinter& printer) const;

    QList<TMessage> FMessages;
    bool FFontConfirm = false;
    QFont FFontAnswer;
    QColor FColorAnswer;
    QFont FFontStart;
    QColor FColorStart;
    int FFontDialogCalls = 0;
    bool FPrintConfirm = false;
    QString FPrintPdfFile;
    QString FPrintFailure;
    int FPrintDialogCalls = 0;
    int FFilePrintDialogCalls = 0;
    QString FFilePrintOffer;
    QStringList FOpenedUrls;
    QString FSaveFile;
    int FSaveFilter = 0;
    int FSaveDialogCalls = 0;
    QStringList FSaveFilters;
    QString FSaveOffer;
    QPointer<QWidget> FSaveOwner;
    QString FOpenFile;
    int FOpenDialogCalls = 0;
    QStringList FOpenFilters;
    QString FOpenFolder;
    QList<QMessageBox::StandardButton> FAnswers;
    QStringList FQuestions;
    int FCancelAt = -1;
    QList<int> FProgressSteps;
    QStringList FProgressLabels;
    int FProgressMaximum = 0;
    int FProgressBoxes = 0;
    std::optional<int> FNumberAnswer;
    int FNumberStart = 0;
};
