#include "StartupProbe.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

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

} // namespace

void InstallStartupProbe(QWidget* window) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [window] {
        static bool reported = false;
        if (reported || !IsShownAndExposed(window)) {
            return;
        }
        reported = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    PeakResidentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}
