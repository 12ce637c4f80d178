#pragma once

#include "shell/app_handle.hpp"

namespace tallyra {

// Starts one check on a detached thread of its own and returns at once.
void spawnUpdateCheck(shell::AppHandle app, bool manual);

// Body of the start-up thread: waits, then starts the quiet check.
void delayedUpdateCheck(shell::AppHandle app);

}  // namespace tallyra
