#pragma once
// The application object: title, help file, the windows in their creation order
// (the first is the main window), the message loop with its idle step (the hint
// update), terminate, help requests by context and the error box.

#include "platform/Handlers.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <vector>

class QApplication;

class TApplication : public QObject {
    Q_OBJECT
public:
    // Constructs the underlying QApplication; sets the global Application.
    TApplication(int& argc, char** argv);
    // Destroys the windows it created, the last created first.
    ~TApplication() override;

    void SetTitle(const QString& title);
    QString Title() const { return FTitle; }
    void SetHelpFile(const QString& path);
    QString HelpFile() const { return FHelpFile; }

    // Creates a window hidden, fills reference, then runs its FormCreate (if it
    // has one) through the error box. The first window created is the main window.
    template <class TForm> void CreateForm(TForm*& reference) {
        TForm* form = new TForm();
        reference = form;
        AddForm(form);
        if constexpr (requires { form->FormCreate(); }) {
            RunHandler([form] { form->FormCreate(); });
        }
    }
    QWidget* MainForm() const { return FForms.empty() ? nullptr : FForms.front(); }

    // Shows the main window in the start-up show state and runs the message loop
    // until Terminate; returns the exit code 0.
    int Run();
    // Ends the message loop once the current message is handled.
    void Terminate();

    // Asks the help viewer for a context of the help file, the main window as owner.
    void HelpContext(int context);
    int LastHelpContext() const { return FLastHelpContext; }

    // The hint text; OnHint runs each time it changes.
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint);
    std::function<void()> OnHint;
    // Takes the hint of what is under the mouse pointer (the idle step).
    void UpdateHintFromPointer();

    // The error box: the message with its full stop rule, the title as caption,
    // the stop icon and OK.
    void ShowException(const std::exception& error);
    void ShowErrorMessage(const QString& message);

private:
    void AddForm(QWidget* form);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QApplication* FQtApplication;
    QString FTitle;
    QString FHelpFile;
    QString FHint;
    int FLastHelpContext = -1;
    std::vector<QWidget*> FForms;
};

// The one application object, valid while it lives.
extern TApplication* Application;

// The error box's text: the message, with "." appended when its last character
// sorts after ".".
QString ErrorBoxText(const QString& message);
