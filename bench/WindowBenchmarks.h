#pragma once
// The start of a window benchmark executable: the offscreen platform unless one is
// set, the program started with its main window shown, the executable's own
// preparation, then its benchmarks with the given reporter (the console's when
// none).

#include "app/Startup.h"
#include "desktop/Application.h"
#include "forms/ZodiacF.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>

// A 10 ms timer of the window's thread, as the window's own painting and input:
// the longest it waited between two ticks is how long the window was frozen.
class TLongestGap {
public:
    TLongestGap() {
        FTicks.setInterval(10);
        QObject::connect(&FTicks, &QTimer::timeout, [this] { Tick(); });
        FClock.start();
        FTicks.start();
    }
    // The longest gap until now, in ms.
    qint64 Longest() {
        Tick();
        return FLongest;
    }

private:
    void Tick() {
        FLongest = std::max(FLongest, FClock.elapsed() - FPrevious);
        FPrevious = FClock.elapsed();
    }

    QElapsedTimer FClock;
    QTimer FTicks;
    qint64 FPrevious = 0;
    qint64 FLongest = 0;
};

inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& prepare,
                               benchmark::BenchmarkReporter* reporter = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    TApplication application(argc, argv);
    StartProgram(application);
    FormZodiac->show();
    prepare();
    QApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}
