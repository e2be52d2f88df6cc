#pragma once
// The seam to everything that blocks on the user or leaves the program: the
// message box, the font and print dialogs, and the shell's open action. Tests
// install a replacement that answers at once (SetDesktop).

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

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
    // Runs the save-file dialog from fileName with filters; the chosen path (empty on
    // cancel), and chosenFilter set to the filter chosen.
    virtual QString SaveFileName(QWidget* owner, const QString& caption, const QString& fileName,
                                 const QStringList& filters, QString& chosenFilter);
    // Asks for a whole number from value within [minimum, maximum]; true, and value
    // replaced, when confirmed.
    virtual bool AskNumber(QWidget* owner, const QString& caption, const QString& label, int& value,
                           int minimum, int maximum);
    // Hands a target (web address, mail link) to the desktop; does not wait.
    virtual void OpenUrl(const QString& target);
};

// The desktop in use; the real one unless a test installed another.
TDesktop& Desktop();
// Installs a replacement (not owned); nullptr restores the real desktop.
void SetDesktop(TDesktop* desktop);
