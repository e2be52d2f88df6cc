#include "desktop/Application.h"

#include "desktop/Desktop.h"
#include "desktop/ErrorText.h"
#include "desktop/LocaleSettings.h"
#include "rtl/Errors.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

TApplication* Application = nullptr;

// The program's resources (help pages, icons) sit in a static library: nothing
// would pull them into the executable unless they are registered explicitly.
// (Q_INIT_RESOURCE must not stand inside a namespace.)
static void RegisterResources() {
    Q_INIT_RESOURCE(orvanel);
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + '.';
    }
    return message;
}

namespace {

// Return and keypad Enter press the focused push button, as Space does. Qt does
// so by itself only for buttons of dialogs (auto-default ones).
bool PressFocusedButton(QObject* watched, const QKeyEvent& key) {
    auto* button = qobject_cast<QPushButton*>(watched);
    const bool enterKey = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (button == nullptr || !enterKey || !plain || button->autoDefault() || button->isDefault() ||
        !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

// Alt and a letter that no shortcut took (its button disabled, say) would reach
// the focused field as the letter alone: a "u" typed into a longitude by Alt+U,
// a zone chosen by its first letter. A menu keeps such keys for its own letters.
bool IsUntakenAltLetter(QObject* watched, const QKeyEvent& key) {
    const Qt::KeyboardModifiers chord = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return chord == Qt::AltModifier && !key.text().isEmpty() && key.text().front().isPrint() &&
           qobject_cast<QMenu*>(watched) == nullptr && qobject_cast<QMenuBar*>(watched) == nullptr;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : FQtApplication(new QApplication(argc, argv)) {
    Application = this;
    RegisterResources();
    // The program ends by Terminate alone, never because its last window closed.
    FQtApplication->setQuitOnLastWindowClosed(false);
    FormatSettings() = SystemFormatSettings();
    SetErrorReporter([this](const QString& message) { ShowErrorMessage(message); });
    FQtApplication->installEventFilter(this);
    connect(FQtApplication, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { KeepMainFormFocus(now); });
    FIdleConnection =
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &TApplication::IdleStep);
}

TApplication::~TApplication() {
    disconnect(FIdleConnection);
    OnCloseQuery = nullptr;
    SetErrorReporter(nullptr);
    OnHint = nullptr;
    OnShowHelp = nullptr;
    delete FHelpViewer;
    DestroyForms();
    FQtApplication->removeEventFilter(this);
    Application = nullptr;
    delete FQtApplication;
}

void TApplication::SetTitle(const QString& title) {
    FTitle = title;
}

void TApplication::SetHelpFile(const QString& path) {
    FHelpFile = path;
}

void TApplication::AddForm(QWidget* form) {
    FForms.push_back(form);
}

void TApplication::DestroyForms() {
    while (!FForms.empty()) {
        QWidget* last = FForms.back();
        FForms.pop_back();
        delete last;
    }
}

int TApplication::Run() {
    if (QWidget* main = MainForm(); main != nullptr) {
        // The task bar names the program by its title, as the caption names the window.
        main->setWindowIconText(FTitle);
        // show() honours the show state the platform asks for at start-up. A window
        // shown for the first time is on top already: no raise, which would cost the
        // window system a restacking and the program a round trip to it.
        main->show();
        main->activateWindow();
        QApplication::setActiveWindow(main);
    }
    if (!FTerminated) {
        FQtApplication->exec();
    }
    FTerminated = false;
    return 0;
}

void TApplication::Terminate() {
    FTerminated = true;
    QCoreApplication::exit(0);
}

void TApplication::HelpContext(int context) {
    FLastHelpContext = context;
    FLastHelpFile = FHelpFile;
    FLastHelpOwner = MainForm();
    // The viewer belongs to the main window: it opens over it and stays with it.
    if (FHelpViewer != nullptr && FHelpViewer->parentWidget() != FLastHelpOwner) {
        delete FHelpViewer;
    }
    if (OnShowHelp) {
        FHelpViewer = OnShowHelp(FHelpViewer, FLastHelpOwner, FMainFormFocus, FHelpFile, context);
    }
}

void TApplication::KeepMainFormFocus(QWidget* now) {
    // Menus and the menu bar hold the focus only while they are used.
    if (now != nullptr && now->window() == MainForm() && qobject_cast<QMenuBar*>(now) == nullptr &&
        qobject_cast<QMenu*>(now) == nullptr) {
        FMainFormFocus = now;
    }
}

void TApplication::SetHint(const QString& hint) {
    if (hint == FHint) {
        return;
    }
    FHint = hint;
    if (OnHint) {
        OnHint();
    }
}

void TApplication::UpdateHintFromPointer() {
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    SetHint(under != nullptr ? PointerHintFor(under) : QString());
}

void TApplication::IdleStep() {
    // An open popup menu owns the hint (its highlighted item) until it closes.
    if (QApplication::activePopupWidget() != nullptr) {
        return;
    }
    RunHandler([this] { UpdateHintFromPointer(); });
}

TMenuHintTarget TApplication::MenuHintTarget() {
    return {[this](const QString& hint) { SetHint(hint); }, [this] { HelpContext(0); }};
}

void TApplication::ShowErrorMessage(const QString& message) {
    QWidget* owner = QApplication::activeWindow();
    ShowErrorMessage(message, owner != nullptr ? owner : MainForm());
}

void TApplication::ShowErrorMessage(const QString& message, QWidget* owner) {
    Desktop().MessageBox(owner, QMessageBox::Critical, FTitle,
                         ReadableErrorText(ErrorBoxText(message)));
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip:
        // Qt's own status tips would write into the status line; hints go there only
        // through OnHint.
        return true;
    case QEvent::KeyPress:
        if (PressFocusedButton(watched, *static_cast<QKeyEvent*>(event)) ||
            IsUntakenAltLetter(watched, *static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::Close:
        if (watched == MainForm()) {
            if (!CloseQuery()) {
                event->ignore();
                return true;
            }
            Terminate();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
