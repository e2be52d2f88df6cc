#pragma once
// The main of a benchmark of the windows: the program started as at start-up (offscreen
// unless a platform is set), its main window shown, then the benchmarks run.

#include "app/Startup.h"
#include "forms/ZodiacF.h"
#include "platform/Application.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

// prepare runs once the main window is shown, before the first event processing.
inline int RunProgramBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    TApplication application(argc, argv);
    StartProgram(application);
    FormZodiac->show();
    if (prepare) {
        prepare();
    }
    QApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
