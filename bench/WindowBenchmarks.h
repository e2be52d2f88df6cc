#pragma once
// The start of a window benchmark executable: the offscreen platform unless one is
// set, the program started with its main window shown, the executable's own
// preparation, then its benchmarks with the given reporter (the console's when
// none).

#include "app/Startup.h"
#include "desktop/Application.h"
#include "forms/ZodiacF.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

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
