#include "update.hpp"

#include <algorithm>
#include <memory>

#include "shell/platform.hpp"
#include "shell/process.hpp"
#include "shell/thread.hpp"

namespace tallyra {

namespace {

shell::MessageBoxRequest infoBox(std::string message) {
  shell::MessageBoxRequest request;
  request.message = std::move(message);
  request.level = shell::MessageLevel::Info;
  return updateDialogTitle(std::move(request));
}

}  // namespace

UpdateChecks::~UpdateChecks() {
  stop(std::chrono::milliseconds::max());
}

Status UpdateChecks::start(std::string name, size_t stackSize, std::function<void()> body) {
  std::lock_guard lock(mutex_);
  if (stopped_) return Error{"the update checks are stopped"};
  joinEnded();
  auto ended = std::make_shared<std::atomic<bool>>(false);
  auto thread =
      shell::NativeThread::start(std::move(name), stackSize, [body = std::move(body), ended] {
        body();
        ended->store(true);
      });
  if (!thread) return thread.error();
  running_.push_back(Running{std::move(thread).value(), std::move(ended)});
  return {};
}

void UpdateChecks::joinEnded() {
  // A thread whose body has ended only has its own exit left, so joining it takes no time.
  for (auto it = running_.begin(); it != running_.end();) {
    if (it->ended->load()) {
      it->thread.join();
      it = running_.erase(it);
    } else {
      ++it;
    }
  }
}

bool UpdateChecks::waitUnlessStopped(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_for(lock, delay, [this] { return stopped_; });
}

bool UpdateChecks::stop(std::chrono::milliseconds limit) {
  std::list<Running> threads;
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    signal_.raise();
    changed_.notify_all();
    // Joined outside the lock: a thread may be about to start another (the start-up thread) and
    // must not wait for it.
    threads.splice(threads.end(), running_);
  }
  const auto deadline = limit == std::chrono::milliseconds::max()
                            ? std::chrono::steady_clock::time_point::max()
                            : std::chrono::steady_clock::now() + limit;
  bool allEnded = true;
  for (Running& running : threads) {
    if (deadline == std::chrono::steady_clock::time_point::max()) {
      running.thread.join();
      continue;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (!running.thread.joinWithin(std::max(left, std::chrono::milliseconds(0)))) {
      running.thread.detach();  // the process ends regardless
      allEnded = false;
    }
  }
  return allEnded;
}

bool UpdateChecks::stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

UpdateChecks& updateChecks() {
  // Deliberately never destroyed (see the header).
  static UpdateChecks* const checks = new UpdateChecks;
  return *checks;
}

HttpOptions updateHttpOptions(const UpdateChecks& checks) {
  HttpOptions options;
  options.timeout = UPDATE_REQUEST_TIMEOUT;
  options.stop = &checks.stopSignal();
  return options;
}

shell::MessageBoxRequest updateDialogTitle(shell::MessageBoxRequest request) {
  request.title = std::string(kUpdateDialogTitle);
  return request;
}

std::optional<shell::MessageBoxRequest> boxForOutcome(const UpdateOutcome& outcome, bool manual) {
  if (outcome.box != UpdateBox::NewerVersion && !manual) return std::nullopt;
  shell::MessageBoxRequest request = infoBox(outcome.message);
  if (outcome.box == UpdateBox::NewerVersion) {
    request.buttons =
        shell::ConfirmButtons{std::string(kDownloadButton), std::string(kLaterButton)};
    request.onClose = [url = outcome.downloadUrl](bool confirmed) {
      openDownloadPage(url, confirmed);
    };
  } else {
    request.onClose = [](bool) {};
  }
  return request;
}

void checkForUpdates(const shell::AppHandle& app, bool manual, UpdateChecks& checks) {
  const std::string current = app.config().packageVersion.toString();
  const std::string url = feedAddress();
  UpdateOutcome outcome = computeUpdateOutcome(url, current, updateHttpOptions(checks));
  // Stopped on the way: the program is ending, and the outcome is not the feed's answer.
  if (checks.stopped()) return;
  if (std::optional<shell::MessageBoxRequest> box = boxForOutcome(outcome, manual)) {
    // A refused hand-over means the event loop has gone; there is no one left to tell.
    (void)app.dialogs().request(std::move(*box));
  }
}

void spawnUpdateCheck(shell::AppHandle app, bool manual, UpdateChecks& checks) {
  if (checks.stopped()) return;  // the program is ending
  // Check threads are unnamed, like any other helper thread of the host.
  Status started = checks.start("", kUpdateCheckStackSize,
                                [app, manual, &checks] { checkForUpdates(app, manual, checks); });
  if (started || checks.stopped()) return;
  // The system refused a thread. The user who asked is told why; the quiet check stays quiet.
  const std::string current = app.config().packageVersion.toString();
  UpdateOutcome outcome = outcomeForFetch(started.error(), current);
  if (std::optional<shell::MessageBoxRequest> box = boxForOutcome(outcome, manual))
    (void)app.dialogs().request(std::move(*box));
}

void delayedUpdateCheck(shell::AppHandle app, UpdateChecks& checks) {
  if (!checks.waitUnlessStopped(UPDATE_CHECK_DELAY)) return;
  spawnUpdateCheck(std::move(app), false, checks);
}

void openDownloadPage(const std::string& downloadUrl, bool confirmed) {
  detail::openDownloadPageWith(std::string(shell::kUrlOpenerPath), downloadUrl, confirmed);
}

namespace detail {

void openDownloadPageWith(const std::string& opener, const std::string& downloadUrl,
                          bool confirmed) {
  if (!confirmed) return;
  // Whether the opener starts or succeeds changes nothing the user could act on.
  (void)shell::runAndWait(opener, {downloadUrl});
}

}  // namespace detail

}  // namespace tallyra
