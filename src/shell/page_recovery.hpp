#pragma once

// What the window does when the page's web process ends abnormally (a crash, the out-of-memory
// killer, a kill): the engine keeps the last picture and starts nothing by itself, so the host
// loads the start document again and the interface reopens its own data. A page that keeps
// ending is not reloaded for ever: the host shows a small page of its own instead.

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

namespace tallyra::shell {

enum class AfterPageEnd {
  LoadStartDocument,
  ShowStoppedPage,
};

// Counts the ends of the page's web process. The third end within a minute stops the reloading;
// the count then starts again, so that the page the user brings back gets the same chances.
class PageEndCounter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr size_t kEndsThatStop = 3;
  static constexpr Clock::duration kWindow = std::chrono::minutes(1);

  AfterPageEnd recordEnd(Clock::time_point when);

 private:
  std::deque<Clock::time_point> recent_;  // the ends within the last minute, oldest first
};

// The address the host's own page is shown under. Its scheme is registered nowhere, so no
// navigation of a page can ever reach it: when the window shows it, the host put it there.
inline constexpr std::string_view kStoppedPageAddress = "tallyra-host:interface-stopped";

// The host's own page, in Russian: the interface stopped, and a button that loads `retryAddress`
// (the start document). It needs no script and loads nothing.
std::string stoppedPageHtml(std::string_view retryAddress);

}  // namespace tallyra::shell
