#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "feed.hpp"
#include "shell/app_handle.hpp"

namespace tallyra {

// From the start of the start-up thread to the start of the quiet check.
inline constexpr std::chrono::seconds UPDATE_CHECK_DELAY{5};
// One deadline for the whole exchange with the feed.
inline constexpr std::chrono::seconds UPDATE_REQUEST_TIMEOUT{8};
// The stack of each check thread.
inline constexpr size_t kUpdateCheckStackSize = 2 * 1024 * 1024;

// Starts one check on a detached thread of its own and returns at once.
void spawnUpdateCheck(shell::AppHandle app, bool manual);

// Body of the start-up thread: waits, then starts the quiet check.
void delayedUpdateCheck(shell::AppHandle app);

// One check from start to end, on the calling thread. A manual check always reports; a quiet one
// shows only a newer version and otherwise leaves no trace.
void checkForUpdates(const shell::AppHandle& app, bool manual);

// The completion of the newer-version box: on confirmation, shows `downloadUrl` in the browser
// and waits for the opener to end.
void openDownloadPage(const std::string& downloadUrl, bool confirmed);

// Every update box carries the same title.
shell::MessageBoxRequest updateDialogTitle(shell::MessageBoxRequest request);

// The HTTP options of a check: the client's defaults with the check's deadline.
HttpOptions updateHttpOptions();

// The box for an outcome, or none when a quiet check has nothing to say.
std::optional<shell::MessageBoxRequest> boxForOutcome(const UpdateOutcome& outcome, bool manual);

namespace detail {
// openDownloadPage with the opener as a parameter, so that tests can watch what it runs.
void openDownloadPageWith(const std::string& opener, const std::string& downloadUrl,
                          bool confirmed);
}  // namespace detail

}  // namespace tallyra
