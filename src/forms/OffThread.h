#pragma once
// Work that would hold a window's thread for longer than a moment, run on a
// thread of its own while the window's thread goes on with its events.

#include <functional>

// Runs work on a new thread and returns once it is done; meanwhile this thread
// handles its events and calls tick every few milliseconds. Work must catch what
// it throws.
void RunOffThread(const std::function<void()>& work, const std::function<void()>& tick = {});
