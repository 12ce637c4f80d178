#pragma once

#include <functional>

namespace tallyra::shell {

// Runs `task` on the main thread's event loop, soon. Returns false, without running it, when the
// loop is not running (not started yet, or already stopped). Callable from any thread.
bool postToMainThread(std::function<void()> task);

// True on the thread that runs the event loop.
bool onMainThread();

}  // namespace tallyra::shell
