// A large message to the page bridge, in the real web view under Xvfb: the fixture page posts an
// object of 50 MiB, and the host's resident memory is measured against a bound.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "support/host_process.hpp"

namespace tallyra::e2e {
namespace {

using namespace std::chrono_literals;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A field of /proc/<pid>/status in KiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long statusKib(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return -1;
}

// Starts counting the peak resident memory of `pid` afresh from its present size.
bool resetPeak(pid_t pid) {
  std::ofstream clear("/proc/" + std::to_string(pid) + "/clear_refs");
  clear << "5\n";
  clear.flush();
  return static_cast<bool>(clear);
}

// The page posts an object holding 50 MiB of text. Before the bridge sees it, WebKit itself holds
// the message about three times over in the host (as received, as decoded, as a JavaScript value);
// the bridge must add no copy of its own (converting it to JSON text, as it once did, added about
// four). The peak of the host's resident memory while it takes the message may grow by WebKit's
// copies and 50 MiB besides.
TEST(BridgeMemoryE2E, FiftyMebibyteObjectLeavesTheHostsMemoryBounded) {
  constexpr long kObjectKib = 50 * 1024;
  constexpr long kBoundKib = 3 * kObjectKib + 50 * 1024;

  TempFolder home;
  XServer x;
  HostProcess host(TALLYRA_PROGRAM, home.path());
  auto window = x.waitForWindow("Tallyra", 60s, host);
  ASSERT_TRUE(window) << host.standardError();
  ASSERT_TRUE(waitForLine(host, "fixture:ready", 60s)) << host.standardError();

  const long before = statusKib(host.pid(), "VmRSS");
  ASSERT_GT(before, 0);
  ASSERT_TRUE(resetPeak(host.pid()));
  ASSERT_TRUE(x.pressKey(*window, "Return"));
  ASSERT_TRUE(waitForLine(host, "fixture:posted", 60s)) << host.standardError();
  const long peak = statusKib(host.pid(), "VmHWM");
  std::cout << "resident before " << before / 1024 << " MiB, peak " << peak / 1024 << " MiB\n";

  EXPECT_TRUE(contains(host.standardError(),
                       "page bridge: dropped a call: it carries no key (the message is larger "
                       "than 1048576 bytes)\n"))
      << host.standardError();
  EXPECT_LT(peak - before, kBoundKib) << "the host's peak grew by " << (peak - before) / 1024
                                      << " MiB while it took a 50 MiB object";
  EXPECT_TRUE(host.running()) << host.standardError();
}

}  // namespace
}  // namespace tallyra::e2e
