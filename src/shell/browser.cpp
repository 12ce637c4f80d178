#include "shell/browser.hpp"

#include "shell/platform.hpp"
#include "shell/process.hpp"
#include "shell/thread.hpp"

namespace tallyra::shell {

namespace {

// The thread only starts the opener and waits for it.
constexpr size_t kOpenerStackSize = 256 * 1024;

}  // namespace

Status openInBrowser(const std::string& url) {
  auto thread = NativeThread::start("open link", kOpenerStackSize, [url] {
    // An opener that cannot start or fails leaves nothing the window could do.
    (void)runAndWait(std::string(kUrlOpenerPath), {url});
  });
  if (!thread) return thread.error();
  thread->detach();
  return {};
}

}  // namespace tallyra::shell
