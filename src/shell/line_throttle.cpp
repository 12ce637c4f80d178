/*
 * Counts events into windows: offer first flushes a window whose time is up, so a held-back count
 * is always reported before the line that follows it.
 */
#include "shell/line_throttle.hpp"

namespace tallyra::shell {

size_t LineThrottle::flush(Clock::time_point now) {
  if (!opened_ || now < *opened_ + window_) return 0;
  size_t held = heldBack_;
  opened_.reset();
  written_ = 0;
  heldBack_ = 0;
  return held;
}

LineThrottle::Step LineThrottle::offer(Clock::time_point now) {
  Step step;
  step.heldBack = flush(now);
  // A window opens only on an event, never from a timer.
  if (!opened_) opened_ = now;
  if (written_ < limit_) {
    ++written_;
    step.write = true;
  } else {
    ++heldBack_;
  }
  return step;
}

std::optional<LineThrottle::Clock::time_point> LineThrottle::flushDue() const {
  if (!opened_ || heldBack_ == 0) return std::nullopt;
  return *opened_ + window_;
}

}  // namespace tallyra::shell
