#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace tallyra::shell {

// Bounds how many lines a stream of events writes: at most `limit` lines in each window of time,
// the rest counted. A window opens with the first event after the last one closed, so a quiet
// stream writes every line at once. The count of a window that held lines back is due once the
// window has closed: with the next event, or from a timer (flushDue, flush).
class LineThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  LineThrottle(size_t limit, std::chrono::milliseconds window) : limit_(limit), window_(window) {}

  struct Step {
    size_t heldBack = 0;  // lines a window now closed held back; report them first
    bool write = false;   // whether this event's own line is written
  };
  // One event at `now`.
  Step offer(Clock::time_point now);

  // The lines held back by a window that has closed by `now`, and they count no more; zero when
  // there are none or the window is still open.
  size_t flush(Clock::time_point now);

  // When the open window closes, if it holds lines back: the time to call flush.
  std::optional<Clock::time_point> flushDue() const;

 private:
  size_t limit_;
  std::chrono::milliseconds window_;
  std::optional<Clock::time_point> opened_;  // the open window's start
  size_t written_ = 0;
  size_t heldBack_ = 0;
};

}  // namespace tallyra::shell
