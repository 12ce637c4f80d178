#include "shell/gtk/stderr_lines.hpp"

#include <algorithm>
#include <cstdio>

namespace tallyra::shell::gtk {

void writeLine(const std::string& text) {
  std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

ThrottledLines::~ThrottledLines() {
  if (flushTimer_) g_source_remove(flushTimer_);
}

void ThrottledLines::write(const std::string& line) {
  LineThrottle::Step step = throttle_.offer(LineThrottle::Clock::now());
  if (step.heldBack) writeLine(heldBack_(step.heldBack));
  if (step.write) writeLine(line);
  // The count of a flood that stops must not wait for the next line.
  std::optional<LineThrottle::Clock::time_point> due = throttle_.flushDue();
  if (due && !flushTimer_) {
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - LineThrottle::Clock::now());
    flushTimer_ = g_timeout_add(static_cast<guint>(std::max<long long>(wait.count(), 0) + 1),
                                onFlushDue, this);
  }
}

gboolean ThrottledLines::onFlushDue(gpointer self) {
  auto* lines = static_cast<ThrottledLines*>(self);
  lines->flushTimer_ = 0;
  try {
    if (size_t held = lines->throttle_.flush(LineThrottle::Clock::now()))
      writeLine(lines->heldBack_(held));
  } catch (...) {
    // Out of memory for the line: the count is lost, nothing else.
  }
  return G_SOURCE_REMOVE;
}

}  // namespace tallyra::shell::gtk
