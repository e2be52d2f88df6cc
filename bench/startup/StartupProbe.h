#pragma once
// Start-up measurement: at the first moment the event loop is about to wait
// with the window shown and exposed, prints the monotonic clock (CLOCK_MONOTONIC,
// nanoseconds) on stdout and ends the loop. The caller takes the clock just
// before it starts the process, so the difference is start to shown-and-idle.

class QWidget;

// window: the main window, watched until it is shown.
void InstallStartupProbe(QWidget* window);
