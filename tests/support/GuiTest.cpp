#include "support/GuiTest.h"

#include "app/Startup.h"
#include "desktop/Application.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

TFakeDesktop* InstalledFake = nullptr;

QString Describe(const QWidget* dialog) {
    QString text =
        QString("%1 '%2' titled '%3'")
            .arg(dialog->metaObject()->className(), dialog->objectName(), dialog->windowTitle());
    if (const auto* box = qobject_cast<const QMessageBox*>(dialog)) {
        text += QString(" saying '%1'").arg(box->text());
    }
    return text;
}

} // namespace

TFakeDesktop& FakeDesktop() {
    Q_ASSERT(InstalledFake != nullptr);
    return *InstalledFake;
}

TModalWatchdog::TModalWatchdog(int intervalMs) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TModalWatchdog::Check);
    timer->start(intervalMs);
}

void TModalWatchdog::Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return;
    }
    const QString message = "an unexpected real modal dialog opened: " + Describe(modal);
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

void RunIdle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool RunIdleUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeoutMs) {
        RunIdle(20);
    }
    return condition();
}

int RunGuiTests(int& argc, char** argv, const std::function<int(int, char**)>& runTests) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every test executable starts from no kept windows and dialog folders, and keeps
    // none for the next.
    const QTemporaryDir configuration;
    if (!configuration.isValid()) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
    TFakeDesktop desktop;
    InstalledFake = &desktop;
    SetDesktop(&desktop);
    int result = 0;
    {
        TApplication application(argc, argv);
        InstallHelpViewer(application);
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
        TModalWatchdog watchdog;
        result = runTests(argc, argv);
    }
    SetDesktop(nullptr);
    InstalledFake = nullptr;
    return result;
}

TFailsafe::TFailsafe(int ms) {
    FTimer.setSingleShot(true);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        FFired = true;
        QCoreApplication::exit(1);
    });
    FTimer.start(ms);
}
