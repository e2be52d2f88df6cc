#pragma once
// The help viewer: a window owned by the program's main window, showing the
// program's help. The help pages are bundled as Qt resources; context N is the
// page ":/help/context<N>.html", and context 0 is the contents. A context without
// a page shows a short "topic not found" page instead. The window title is the
// page's title (the help file's name for a page without one); the help file's
// contents are never read. Links between the pages stay in the viewer; other
// addresses go to Desktop().OpenUrl.
//
// It works as help viewers do: Back and Forward through the pages seen
// (Alt+Left, Alt+Right), Home for the contents (Alt+Home), Ctrl+F to find text
// in the page. It opens over its owner the first time, and where it was in the last
// run, at its size, after that (KeptWindow.h); when it is closed, the
// focus goes back to the owner's control named by SetReturnFocus.

#include "desktop/KeptWindow.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QTextBrowser;
class QToolButton;
class QUrl;
class THelpFindBar;

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* owner = nullptr);

    // Shows the topic of context, brings the window to the front.
    void ShowContext(const QString& helpFile, int context);
    // The resource address of context's page.
    static QString TopicUrl(int context);
    QTextBrowser* Browser() const { return FBrowser; }
    THelpFindBar* FindBar() const { return FFindBar; }

    // The owner's control that gets the focus back when the window closes.
    void SetReturnFocus(QWidget* control);

    void Back();
    void Forward();
    void Home();

protected:
    void hideEvent(QHideEvent* event) override;
    // Gives the focus back once the owner is active again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateToolBar();
    void CreateShortcuts();
    void FollowLink(const QUrl& link);
    void ShowTitle();
    void ReturnFocus();
    void StayOnTop(bool onTop);

    QTextBrowser* FBrowser;
    THelpFindBar* FFindBar;
    QToolButton* FBack = nullptr;
    QToolButton* FForward = nullptr;
    QString FHelpFileName;
    QPointer<QWidget> FReturnFocus;
    bool FPlaced = false;
    std::unique_ptr<TKeptWindow> FKeptWindow;
};

// Shows context's topic of helpFile in viewer (a THelpViewer), made first (owned by
// owner) when it is null; the focus goes back to returnFocus when the viewer closes.
// Returns the viewer. Start-up installs it as TApplication::OnShowHelp.
QWidget* ShowHelpTopic(QWidget* viewer, QWidget* owner, QWidget* returnFocus,
                       const QString& helpFile, int context);
// The application's help viewer, made by its first help request: nullptr before,
// and after its owner is destroyed.
THelpViewer* ApplicationHelpViewer();
