// Bounding the lines the bridge writes for dropped calls: a few per window, the rest counted.

#include <gtest/gtest.h>

#include "shell/line_throttle.hpp"

namespace tallyra::shell {
namespace {

using namespace std::chrono_literals;
using Clock = LineThrottle::Clock;

TEST(LineThrottle, WritesAFewLinesAWindowAndCountsTheRest) {
  LineThrottle throttle(3, 1000ms);
  const Clock::time_point start{};

  // A flood within one window: three lines, the rest held back.
  size_t written = 0;
  for (int i = 0; i < 1000; ++i) {
    LineThrottle::Step step = throttle.offer(start + std::chrono::microseconds(i));
    EXPECT_EQ(step.heldBack, 0u);
    written += step.write;
  }
  EXPECT_EQ(written, 3u);
  EXPECT_EQ(throttle.flushDue(), start + 1000ms);
  EXPECT_EQ(throttle.flush(start + 999ms), 0u) << "the window is still open";

  // The next event after the window reports the count first, then opens a window of its own.
  LineThrottle::Step next = throttle.offer(start + 1500ms);
  EXPECT_EQ(next.heldBack, 997u);
  EXPECT_TRUE(next.write);
  EXPECT_FALSE(throttle.flushDue()) << "nothing held back in the new window";

  // A flood that stops is reported by the timer, once.
  for (int i = 0; i < 5; ++i) throttle.offer(start + 1600ms);
  EXPECT_EQ(throttle.flushDue(), start + 2500ms);
  EXPECT_EQ(throttle.flush(start + 2500ms), 3u);
  EXPECT_EQ(throttle.flush(start + 3000ms), 0u);
  EXPECT_FALSE(throttle.flushDue());
  EXPECT_EQ(throttle.offer(start + 3000ms).heldBack, 0u);
}

TEST(LineThrottle, QuietStreamWritesEveryLine) {
  LineThrottle throttle(3, 1000ms);
  const Clock::time_point start{};
  for (int i = 0; i < 20; ++i) {
    LineThrottle::Step step = throttle.offer(start + i * 400ms);
    EXPECT_TRUE(step.write) << i;
    EXPECT_EQ(step.heldBack, 0u) << i;
  }
  EXPECT_FALSE(throttle.flushDue());
}

}  // namespace
}  // namespace tallyra::shell
