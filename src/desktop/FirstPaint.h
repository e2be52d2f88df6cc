#pragma once
// Work put off until a window has first been painted: the step runs once, when the
// event loop next has nothing to do after the window's first showing reached the
// screen. For what that first showing does not need, so that it comes sooner.

#include <functional>

class QWidget;

// window: a top-level window, not yet shown. The step runs through the error box,
// and not at all if the window goes before it was painted.
void RunAfterFirstPaint(QWidget* window, std::function<void()> step);
