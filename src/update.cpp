#include "update.hpp"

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

std::optional<UpdateChecks::Ticket> UpdateChecks::enter() {
  std::lock_guard lock(mutex_);
  if (stopped_) return std::nullopt;
  ++running_;
  return Ticket(*this);
}

void UpdateChecks::leave() {
  std::lock_guard lock(mutex_);
  --running_;
  changed_.notify_all();
}

bool UpdateChecks::waitUnlessStopped(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_for(lock, delay, [this] { return stopped_; });
}

bool UpdateChecks::stop(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  stopped_ = true;
  signal_.raise();
  changed_.notify_all();
  return changed_.wait_for(lock, limit, [this] { return running_ == 0; });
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
  std::optional<UpdateChecks::Ticket> ticket = checks.enter();
  if (!ticket) return;  // the program is ending
  // The thread's body is copied around, so the ticket is shared; it is given up with the body,
  // once the check has ended or when no thread could be started.
  auto counted = std::make_shared<UpdateChecks::Ticket>(std::move(*ticket));
  // Check threads are unnamed, like any other helper thread of the host.
  auto thread = shell::NativeThread::start(
      "", kUpdateCheckStackSize,
      [app, manual, &checks, counted] { checkForUpdates(app, manual, checks); });
  if (thread) {
    thread->detach();
    return;
  }
  // The system refused a thread. The user who asked is told why; the quiet check stays quiet.
  const std::string current = app.config().packageVersion.toString();
  UpdateOutcome outcome = outcomeForFetch(Error{thread.error().describe()}, current);
  if (std::optional<shell::MessageBoxRequest> box = boxForOutcome(outcome, manual))
    (void)app.dialogs().request(std::move(*box));
}

void delayedUpdateCheck(shell::AppHandle app, UpdateChecks& checks) {
  std::optional<UpdateChecks::Ticket> ticket = checks.enter();
  if (!ticket || !checks.waitUnlessStopped(UPDATE_CHECK_DELAY)) return;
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
