#include "StartupProbe.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

bool IsShownAndExposed(const QWidget* window) {
    return window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed();
}

// The process's peak resident set size so far (VmHWM), in kibibytes; 0 if unknown.
long long PeakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return 0;
    }
    long long peak = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %lld kB", &peak) == 1) {
            break;
        }
    }
    std::fclose(status);
    return peak;
}

// Under X the program only hands its first picture to the server, which puts it on
// the screen: a round trip waits until the server has handled all it was sent, that
// picture included. Other platforms draw within the program.
void WaitUntilOnTheScreen() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection != nullptr) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

} // namespace

void InstallStartupProbe(QWidget* window) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [window] {
        static bool reported = false;
        if (reported || !IsShownAndExposed(window)) {
            return;
        }
        reported = true;
        WaitUntilOnTheScreen();
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    PeakResidentKiB());
        std::fflush(stdout);
        QGuiApplication::exit(0);
    });
}
