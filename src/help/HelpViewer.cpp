#include "help/HelpViewer.h"

#include "desktop/ScreenCentre.h"

#include "appearance/Accessibility.h"
#include "appearance/FontScale.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/Handlers.h"
#include "help/HelpFindBar.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QToolButton* NewToolButton(QWidget* parent, const char* name, const QString& caption,
                           QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

THelpViewer::THelpViewer(QWidget* owner)
    : QWidget(owner, Qt::Window), FBrowser(new QTextBrowser(this)),
      FFindBar(new THelpFindBar(FBrowser, this)) {
    setObjectName("HelpViewer");
    setAttribute(Qt::WA_QuitOnClose, false);
    ExposeAsWindow(this);
    FBrowser->setObjectName("HelpBrowser");
    FBrowser->setAccessibleName("Help text");
    // Links between the help pages stay in the viewer; any other address goes
    // to the desktop's open action.
    FBrowser->setOpenLinks(false);
    connect(FBrowser, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
    connect(FBrowser, &QTextBrowser::sourceChanged, this, &THelpViewer::ShowTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateToolBar());
    layout->addWidget(FBrowser, 1);
    layout->addWidget(FFindBar);
    CreateShortcuts();
    resize(Scaled(QSize(560, 420)));
    FKeptWindow = std::make_unique<TKeptWindow>(this, FPlaced);
}

QWidget* THelpViewer::CreateToolBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName("HelpToolBar");
    FBack = NewToolButton(bar, "HelpBack", "&Back", QStyle::SP_ArrowBack);
    FForward = NewToolButton(bar, "HelpForward", "&Forward", QStyle::SP_ArrowForward);
    QToolButton* home = NewToolButton(bar, "HelpHome", "&Home", QStyle::SP_DirHomeIcon);
    FBack->setEnabled(false);
    FForward->setEnabled(false);
    connect(FBack, &QToolButton::clicked, this, &THelpViewer::Back);
    connect(FForward, &QToolButton::clicked, this, &THelpViewer::Forward);
    connect(home, &QToolButton::clicked, this, &THelpViewer::Home);
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QToolButton::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QToolButton::setEnabled);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(FBack);
    row->addWidget(FForward);
    row->addWidget(home);
    row->addStretch(1);
    return bar;
}

void THelpViewer::CreateShortcuts() {
    const auto bind = [this](const QKeySequence& keys, void (THelpViewer::*command)()) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    bind(QKeySequence(Qt::ALT | Qt::Key_Left), &THelpViewer::Back);
    bind(QKeySequence(Qt::ALT | Qt::Key_Right), &THelpViewer::Forward);
    bind(QKeySequence(Qt::ALT | Qt::Key_Home), &THelpViewer::Home);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, FFindBar, &THelpFindBar::Open);
    auto* findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, FFindBar, [this] { FFindBar->FindNext(); });
    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QString THelpViewer::TopicUrl(int context) {
    return QString("qrc:/help/context%1.html").arg(context);
}

void THelpViewer::ShowContext(const QString& helpFile, int context) {
    // The help file path may be in either convention; only its name is shown.
    QString fileName = helpFile;
    fileName.replace('\\', '/');
    FHelpFileName = QFileInfo(fileName).fileName();
    const QString url = TopicUrl(context);
    // The resource path is the address without its "qrc" scheme.
    if (QFile::exists(url.mid(3))) {
        FBrowser->setSource(QUrl(url));
    } else {
        FBrowser->setHtml(tr("<p>The help topic %1 was not found.</p>").arg(context));
    }
    ShowTitle();
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    // A shown stay-on-top window (the sub-period window) would cover the viewer,
    // which a window manager keeps above only windows of its own layer.
    StayOnTop(ShownStayOnTopWindow(this) != nullptr);
    ShowOverOnce(this, owner, FPlaced);
}

void THelpViewer::StayOnTop(bool onTop) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        // A change of the flags hides the window; it is shown again at once.
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

void THelpViewer::Back() {
    FBrowser->backward();
}

void THelpViewer::Forward() {
    FBrowser->forward();
}

void THelpViewer::Home() {
    FBrowser->setSource(QUrl(TopicUrl(0)));
}

void THelpViewer::FollowLink(const QUrl& link) {
    const QUrl target = FBrowser->source().resolved(link);
    if (target.scheme() == "qrc") {
        FBrowser->setSource(target);
        return;
    }
    RunHandler([target] { Desktop().OpenUrl(target.toString()); });
}

void THelpViewer::ShowTitle() {
    const QString title = FBrowser->documentTitle();
    setWindowTitle(title.isEmpty() ? FHelpFileName : title);
}

void THelpViewer::SetReturnFocus(QWidget* control) {
    FReturnFocus = control;
}

void THelpViewer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden with its owner (minimised, or the program ending): nothing to give back.
    if (event->spontaneous()) {
        return;
    }
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible()) {
        return;
    }
    // The focus can move once the owner is the active window again, which Qt or
    // the window manager may already have made it.
    if (QApplication::activeWindow() == owner) {
        ReturnFocus();
        return;
    }
    owner->installEventFilter(this);
    owner->activateWindow();
}

bool THelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && parentWidget() != nullptr &&
        watched == parentWidget()->window()) {
        watched->removeEventFilter(this);
        ReturnFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void THelpViewer::ReturnFocus() {
    // Also takes the focus from a menu bar that kept it when help was asked for
    // from one of its menus.
    if (FReturnFocus != nullptr) {
        FReturnFocus->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* ShowHelpTopic(QWidget* viewer, QWidget* owner, QWidget* returnFocus,
                       const QString& helpFile, int context) {
    auto* shown = qobject_cast<THelpViewer*>(viewer);
    if (shown == nullptr) {
        shown = new THelpViewer(owner);
    }
    shown->SetReturnFocus(returnFocus);
    shown->ShowContext(helpFile, context);
    return shown;
}

THelpViewer* ApplicationHelpViewer() {
    return Application != nullptr ? qobject_cast<THelpViewer*>(Application->HelpViewer()) : nullptr;
}
