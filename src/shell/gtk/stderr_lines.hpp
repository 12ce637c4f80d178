#pragma once

// Lines the shell writes to standard error about what a page did. Any frame of any page can make
// them happen as often as it likes, and the desktop keeps standard error in its journal, so each
// source writes at most a few lines a second; the rest are counted, and the count is written once
// the second is over, from the main loop if nothing else comes.

#include <glib.h>

#include <string>

#include "shell/line_throttle.hpp"

namespace tallyra::shell::gtk {

// Writes one line in a single write, so that lines of other threads never cut into it.
void writeLine(const std::string& text);

class ThrottledLines {
 public:
  // `heldBack` words the line that counts what was not written.
  using HeldBackLine = std::string (*)(size_t count);
  explicit ThrottledLines(HeldBackLine heldBack) : heldBack_(heldBack) {}
  ~ThrottledLines();
  ThrottledLines(const ThrottledLines&) = delete;
  ThrottledLines& operator=(const ThrottledLines&) = delete;

  // On the main thread.
  void write(const std::string& line);

 private:
  static gboolean onFlushDue(gpointer self);

  HeldBackLine heldBack_;
  LineThrottle throttle_{5, std::chrono::milliseconds(1000)};
  guint flushTimer_ = 0;
};

}  // namespace tallyra::shell::gtk
