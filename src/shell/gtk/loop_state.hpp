#pragma once

namespace tallyra::shell::gtk {

// The application records when its event loop starts and stops taking work.
void markLoopRunning();
void markLoopStopped();

}  // namespace tallyra::shell::gtk
