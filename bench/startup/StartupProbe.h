#pragma once
// Start-up measurement: at the first moment the event loop is about to wait
// with the window shown and exposed, and (under X) the server has put the window's
// first picture on the screen, prints the monotonic clock (CLOCK_MONOTONIC,
// nanoseconds) and the peak resident set size so far (kibibytes) on one line of
// stdout, and ends the loop. The caller takes the clock just before it starts the
// process, so the difference is start to shown-and-idle; the peak is that of the
// start-up alone, not of what the program does after it or of its ending.

class QWidget;

// window: the main window, watched until it is shown.
void InstallStartupProbe(QWidget* window);
