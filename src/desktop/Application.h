#pragma once
// The application object: title, help file, the windows in their creation order
// (the first is the main window), the message loop with its idle step (the hint
// update), terminate, help requests by context and the error box.

#include "desktop/Handlers.h"
#include "desktop/Hints.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QApplication;

class TApplication : public QObject {
    Q_OBJECT
public:
    // Constructs the underlying QApplication; sets the global Application and
    // fills the run-time library's format settings from the system locale.
    TApplication(int& argc, char** argv);
    // Destroys the windows it created, the last created first.
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void SetTitle(const QString& title);
    QString Title() const { return FTitle; }
    void SetHelpFile(const QString& path);
    QString HelpFile() const { return FHelpFile; }

    // Creates a window hidden, fills reference, then runs its FormCreate (if it
    // has one) through the error box. The first window created is the main window.
    template <class TForm> void CreateForm(TForm*& reference) {
        reference = new TForm();
        Adopt(reference);
    }
    // The same for a window made with arguments (a window that can exist more
    // than once, which no global refers to); returns it.
    template <class TForm, class... TArguments> TForm* NewForm(TArguments&&... arguments) {
        return Adopt(new TForm(std::forward<TArguments>(arguments)...));
    }
    QWidget* MainForm() const { return FForms.empty() ? nullptr : FForms.front(); }
    // The windows in creation order.
    const std::vector<QWidget*>& Forms() const { return FForms; }
    // The first of them of class TForm named name (its objectName), for a window
    // that no global refers to; nullptr when there is none.
    template <class TForm> TForm* FindForm(const QString& name) const {
        for (QWidget* form : FForms) {
            if (auto* found = qobject_cast<TForm*>(form);
                found != nullptr && form->objectName() == name) {
                return found;
            }
        }
        return nullptr;
    }
    // Destroys the windows, the last created first (the destructor does this).
    void DestroyForms();

    // Shows the main window in the start-up show state, activates it and runs the
    // message loop until Terminate; returns the exit code 0.
    int Run();
    // Ends the message loop once the current message is handled (also when asked
    // before Run: Run then returns at once). Closing the main window asks for it.
    void Terminate();
    // Asked before the program ends by the user's command or the main window's
    // close: false keeps it running. OnCloseQuery gives the answer (a window with
    // unsaved changes asks the user); without one the program may end.
    bool CloseQuery() const { return !OnCloseQuery || OnCloseQuery(); }
    std::function<bool()> OnCloseQuery;
    // True from a Terminate until the Run it ends returns.
    bool Terminated() const { return FTerminated; }

    // Asks the help viewer for a context of the help file, the main window as owner.
    void HelpContext(int context);
    // Shows context's topic of helpFile in viewer, made first (owned by owner) when
    // it is null, and returns the viewer; the focus goes back to returnFocus when it
    // closes. Start-up installs the help room's viewer here, so the application
    // object needs no window class of its own; without one a request is only recorded.
    std::function<QWidget*(QWidget* viewer, QWidget* owner, QWidget* returnFocus,
                           const QString& helpFile, int context)>
        OnShowHelp;
    // The last request: its context (-1 before any), help file and owner.
    int LastHelpContext() const { return FLastHelpContext; }
    QString LastHelpFile() const { return FLastHelpFile; }
    QWidget* LastHelpOwner() const { return FLastHelpOwner; }
    // The viewer window OnShowHelp made at the first request; nullptr before, and
    // after its owner is destroyed.
    QWidget* HelpViewer() const { return FHelpViewer; }

    // The hint text; OnHint runs each time it changes.
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint);
    std::function<void()> OnHint;
    // Takes the hint of what is under the mouse pointer (the idle step; outside
    // the program's windows the hint is empty).
    void UpdateHintFromPointer();

    // Where the menus' hints and their F1 go: SetHint and HelpContext(0).
    TMenuHintTarget MenuHintTarget();

    // The error box through Desktop(): the message with its full stop rule, the
    // title as caption, the stop icon and OK, owned by the active window (else the
    // main window). It is the error reporter of the handlers while the object lives.
    void ShowErrorMessage(const QString& message);
    // The same box over owner: for a command that fails right after its own dialog
    // closed, when no window is active yet and the main window would come forward.
    void ShowErrorMessage(const QString& message, QWidget* owner);

private:
    template <class TForm> TForm* Adopt(TForm* form) {
        AddForm(form);
        if constexpr (requires { form->FormCreate(); }) {
            RunHandler([form] { form->FormCreate(); });
        }
        return form;
    }
    void AddForm(QWidget* form);
    // Runs each time the event loop is about to wait: the hint update, unless a
    // popup menu is open.
    void IdleStep();
    // Records the control of the main window that has the focus, for the help
    // viewer to give it back.
    void KeepMainFormFocus(QWidget* now);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QApplication* FQtApplication;
    QString FTitle;
    QString FHelpFile;
    QString FHint;
    int FLastHelpContext = -1;
    QString FLastHelpFile;
    QPointer<QWidget> FLastHelpOwner;
    QPointer<QWidget> FMainFormFocus;
    // Owned by the main window, so it goes when that window goes.
    QPointer<QWidget> FHelpViewer;
    std::vector<QWidget*> FForms;
    bool FTerminated = false;
    QMetaObject::Connection FIdleConnection;
};

// The one application object, valid while it lives.
extern TApplication* Application;

// The error box's text: the message, with "." appended when its last character
// sorts after ".".
QString ErrorBoxText(const QString& message);
