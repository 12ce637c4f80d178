#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "feed.hpp"
#include "shell/app_handle.hpp"
#include "shell/thread.hpp"

namespace tallyra {

// From the start of the start-up thread to the start of the quiet check.
inline constexpr std::chrono::seconds UPDATE_CHECK_DELAY{5};
// One deadline for the whole exchange with the feed.
inline constexpr std::chrono::seconds UPDATE_REQUEST_TIMEOUT{8};
// The stack of each check thread.
inline constexpr size_t kUpdateCheckStackSize = 2 * 1024 * 1024;

// The most the end of the program waits for its checks once they are stopped. Stopped checks end
// at once; the bound outlasts a whole exchange with the feed, so that even a check that missed the
// stop has ended before the program does.
inline constexpr std::chrono::seconds kUpdateCheckStopWait =
    UPDATE_REQUEST_TIMEOUT + std::chrono::seconds(2);

// The threads of a program's update checks, so that the end of the program can stop them and
// wait until they have ended: no check thread may outlive what it reads, the process's own
// libraries included.
class UpdateChecks {
 public:
  UpdateChecks() = default;
  ~UpdateChecks();  // stops the checks and joins their threads
  UpdateChecks(const UpdateChecks&) = delete;
  UpdateChecks& operator=(const UpdateChecks&) = delete;

  // Starts `body` on a thread of its own (see shell::NativeThread::start), to be joined by stop().
  // Fails, and `body` does not run, once the checks are stopped or when no thread can be made.
  Status start(std::string name, size_t stackSize, std::function<void()> body);
  // Waits `delay`, or less when the checks are stopped meanwhile; true when the whole delay passed.
  bool waitUnlessStopped(std::chrono::milliseconds delay);
  // Stops every check for good: running transfers end at once and no check starts any more.
  // Returns once every thread started here has ended, or after `limit`; true in the first case.
  bool stop(std::chrono::milliseconds limit);
  bool stopped() const;
  // Raised by stop(); the checks' transfers watch it.
  const StopSignal& stopSignal() const { return signal_; }

 private:
  struct Running {
    shell::NativeThread thread;
    std::shared_ptr<std::atomic<bool>> ended;  // set as the body's last act
  };
  // Joins the threads whose bodies have ended; the caller holds the lock.
  void joinEnded();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::list<Running> running_;
  bool stopped_ = false;
  StopSignal signal_;
};

// The program's own checks. It is never destroyed, so that a thread still running while the
// process exits (one that outlived the bounded wait) finds it intact.
UpdateChecks& updateChecks();

// Starts one check on a thread of its own among `checks` and returns at once; nothing once
// `checks` are stopped.
void spawnUpdateCheck(shell::AppHandle app, bool manual, UpdateChecks& checks = updateChecks());

// Body of the start-up thread: waits, then starts the quiet check among `checks`. The wait ends
// when they are stopped.
void delayedUpdateCheck(shell::AppHandle app, UpdateChecks& checks = updateChecks());

// One check from start to end, on the calling thread. A manual check always reports; a quiet one
// shows only a newer version and otherwise leaves no trace. A check that `checks` stop on the way
// shows nothing.
void checkForUpdates(const shell::AppHandle& app, bool manual,
                     UpdateChecks& checks = updateChecks());

// The completion of the newer-version box: on confirmation, shows `downloadUrl` in the browser
// and waits for the opener to end.
void openDownloadPage(const std::string& downloadUrl, bool confirmed);

// Every update box carries the same title.
shell::MessageBoxRequest updateDialogTitle(shell::MessageBoxRequest request);

// The HTTP options of a check: the client's defaults with the check's deadline, watching the
// stop signal of `checks`.
HttpOptions updateHttpOptions(const UpdateChecks& checks = updateChecks());

// The box for an outcome, or none when a quiet check has nothing to say.
std::optional<shell::MessageBoxRequest> boxForOutcome(const UpdateOutcome& outcome, bool manual);

namespace detail {
// openDownloadPage with the opener as a parameter, so that tests can watch what it runs.
void openDownloadPageWith(const std::string& opener, const std::string& downloadUrl,
                          bool confirmed);
}  // namespace detail

}  // namespace tallyra
