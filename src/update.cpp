#include "update.hpp"

#include <thread>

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

HttpOptions updateHttpOptions() {
  HttpOptions options;
  options.timeout = UPDATE_REQUEST_TIMEOUT;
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

void checkForUpdates(const shell::AppHandle& app, bool manual) {
  const std::string current = app.config().packageVersion.toString();
  const std::string url = feedAddress();
  UpdateOutcome outcome = computeUpdateOutcome(url, current, updateHttpOptions());
  if (std::optional<shell::MessageBoxRequest> box = boxForOutcome(outcome, manual)) {
    // A refused hand-over means the event loop has gone; there is no one left to tell.
    (void)app.dialogs().request(std::move(*box));
  }
}

void spawnUpdateCheck(shell::AppHandle app, bool manual) {
  // Check threads are unnamed, like any other helper thread of the host.
  auto thread = shell::NativeThread::start("", kUpdateCheckStackSize,
                                           [app, manual] { checkForUpdates(app, manual); });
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

void delayedUpdateCheck(shell::AppHandle app) {
  std::this_thread::sleep_for(UPDATE_CHECK_DELAY);
  spawnUpdateCheck(std::move(app), false);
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
