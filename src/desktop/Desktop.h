#pragma once
// The seam to everything that blocks on the user or leaves the program: the
// message box, the font, print and save dialogs, and the shell's open action. Tests
// install a replacement that answers at once (SetDesktop).

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QWidget;

class TProgress {
public:
    virtual ~TProgress() = default;
    virtual bool Step(int done) = 0;
    // The same box goes on with another part of the work: its label, and its
    // maximum steps (0: busy, no count).
    virtual void Relabel(const QString& label, int maximum) = 0;
};

class TDesktop {
public:
    virtual ~TDesktop() = default;
    // A modal box with one OK button.
    virtual void MessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                            const QString& text);
    // Runs the font dialog from font and its text colour; true, and both replaced,
    // when confirmed; both unchanged on cancel.
    virtual bool ExecFontDialog(QWidget* owner, QFont& font, QColor& color);
    // Runs the print dialog on printer; true when confirmed. Throws EPrinter when
    // the system has no default printer.
    virtual bool ExecPrintDialog(QWidget* owner, QPrinter& printer);
    // The print dialog with a PDF file offered as a target, which a system without
    // printers offers too; true when confirmed. file: the file offered where the
    // printer has none chosen; on confirmation the file chosen, empty for a printer.
    virtual bool ExecFilePrintDialog(QWidget* owner, QPrinter& printer, QString& file);
    // Runs the save file dialog with filters ("Text files (*.txt)"), starting at
    // filterIndex with file (a name, or a path) filled in; returns the chosen file,
    // empty on cancel, and sets filterIndex to the chosen filter. The dialog adds the
    // filter's extension to a name without one and asks before an existing file is
    // replaced.
    virtual QString GetSaveFileName(QWidget* owner, const QString& caption,
                                    const QStringList& filters, int& filterIndex,
                                    const QString& file);
    // Runs the open file dialog with filters ("AAF files (*.aaf)"), opened in folder;
    // returns the chosen existing file, empty on cancel.
    virtual QString GetOpenFileName(QWidget* owner, const QString& caption,
                                    const QStringList& filters, const QString& folder);
    // A modal question with the buttons given (Yes, No, Cancel, ...), defaultButton
    // focused; returns the button pressed, the escape button (Cancel, else No) when
    // the box is closed otherwise.
    virtual QMessageBox::StandardButton Ask(QWidget* owner, const QString& caption,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
    // A modal progress box for work of maximum steps, shown once the work takes a
    // moment; each Step(done) lets the box update and returns false once the user
    // has pressed Cancel. The box closes when the object goes; work in parts keeps
    // one box throughout (Relabel).
    virtual std::unique_ptr<TProgress> StartProgress(QWidget* owner, const QString& caption,
                                                     const QString& label, int maximum);
    // Asks for a whole number from value within [minimum, maximum]; true, and value
    // replaced, when confirmed.
    virtual bool AskNumber(QWidget* owner, const QString& caption, const QString& label, int& value,
                           int minimum, int maximum);
    // Hands a target (web address, mail link) to the desktop; does not wait.
    virtual void OpenUrl(const QString& target);
};

// The window a modal box or dialog for owner belongs to: a shown stay-on-top
// window of the program when there is one, else owner. A window manager keeps a
// box above its own window only, so a box of any other window would open beneath
// the stay-on-top one and leave every window blocked.
QWidget* ModalOwnerFor(QWidget* owner);
// A shown stay-on-top window of the program other than besides (no modal box, no
// popup); nullptr when there is none.
QWidget* ShownStayOnTopWindow(const QWidget* besides = nullptr);

// Widens a message box to show its whole caption in a window manager's title bar.
void FitCaption(QMessageBox& box);

// The desktop in use; the real one unless a test installed another.
TDesktop& Desktop();
// Installs a replacement (not owned); nullptr restores the real desktop.
void SetDesktop(TDesktop* desktop);
