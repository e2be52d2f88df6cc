#pragma once
// Work that would hold a window's thread for longer than a moment, run on a
// thread of its own while the window's thread goes on with its events.

#include <functional>

class TProgress;

// Runs work on a new thread and returns once it is done; meanwhile this thread
// handles its events and calls tick every few milliseconds. Work must catch what
// it throws.
void RunOffThread(const std::function<void()>& work, const std::function<void()>& tick = {});

// For work run by RunOffThread: runs question on the window's thread (where a
// progress box lives) while the work waits, and returns its answer.
bool AskWindowThread(const std::function<bool()>& question);
// A question whether to go on for work run by RunOffThread: progress (none: always
// on) is stepped on the window's thread.
std::function<bool(int)> AskedOfThisThread(TProgress* progress);
