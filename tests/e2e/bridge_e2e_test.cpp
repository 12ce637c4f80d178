// The page bridge in the real web view under Xvfb.
//
// The fixture page probes the bridge from inside: it calls shell commands, posts hostile
// messages, calls alert() and confirm(), and has a frame of another origin try the bridge. The
// page has no way out but the bridge, which answers nothing but refusals; so it reports each
// finding through the one thing the bridge writes: the line for a call with a wrong key, which
// names that call's command ("fixture:size=ok").

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "support/host_process.hpp"

namespace tallyra::e2e {
namespace {

using namespace std::chrono_literals;

constexpr char kMismatch[] = ": its key does not match this run's key";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(BridgeE2E, FixturePageIsRefusedDroppedAndShownNoBox) {
  TempFolder home;
  XServer x;
  HostProcess host(TALLYRA_PROGRAM, home.path());
  ASSERT_TRUE(x.waitForWindow("Tallyra", 60s, host)) << host.standardError();
  ASSERT_TRUE(waitForLine(host, "dropped a call of fixture:done" + std::string(kMismatch), 120s))
      << "the page did not finish its probes; stderr:\n"
      << host.standardError();
  const std::string log = host.standardError();

  // Each finding of the page: the size call, the message box and an unknown command rejected
  // with the error naming the command; the data-channel fetch answered that nothing is queued;
  // calls with a wrong or no key still pending after 3 seconds; hostile messages never answered
  // with a value; alert() and confirm() refused; the bridge function frozen and keyless in its
  // source; a flood of keyless calls held only up to the bridge's bound.
  for (const char* probe : {"shape", "size", "message", "unknown", "fetch", "wrong-key", "no-key",
                            "hostile", "alert", "confirm", "flood"})
    EXPECT_TRUE(
        contains(log, std::string("dropped a call of fixture:") + probe + "=ok" + kMismatch))
        << probe;
  EXPECT_FALSE(contains(log, "=FAIL")) << log;
  EXPECT_FALSE(contains(log, "fixture:crashed")) << log;

  // The mismatch lines of the probes' own wrong-key and keyless calls.
  EXPECT_TRUE(contains(
      log, "page bridge: dropped a call of fixture:wrong-key-probe" + std::string(kMismatch)));
  EXPECT_TRUE(contains(log,
                       "page bridge: dropped a call of fixture:keyless-probe: it carries no "
                       "key\n"));

  // A frame of another origin has no bridge function; what it posts to the handler carries no key.
  EXPECT_TRUE(contains(log, "dropped a call of fixture:frame=ok handler" + std::string(kMismatch)))
      << log;
  EXPECT_TRUE(contains(log, "dropped a call of fixture:frame-keyless: it carries no key\n"));

  // Every line the bridge wrote is one of its own short, printable lines: the line of a dropped
  // call, or the count of those it did not write, whatever the hostile messages carried.
  const std::string heldBackPrefix = "page bridge: ";
  size_t floodLines = 0;
  unsigned long heldBack = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (!contains(line, "page bridge")) continue;
    EXPECT_LT(line.size(), 200u) << line;
    for (char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line;
    if (line.rfind("page bridge: dropped a call", 0) == 0) {
      floodLines += contains(line, "fixture:flood:");
      continue;
    }
    // "page bridge: <count> more dropped call(s) was/were not written"
    std::istringstream count(line.substr(heldBackPrefix.size()));
    unsigned long held = 0;
    std::string rest;
    count >> held;
    std::getline(count, rest);
    EXPECT_TRUE(rest == " more dropped calls were not written" ||
                rest == " more dropped call was not written")
        << line;
    heldBack += held;
  }
  // The flood of 1100 keyless calls arrives within a second or two; the bridge writes a few
  // lines a second and counts the rest.
  std::cout << "the flood wrote " << floodLines << " lines; " << heldBack
            << " dropped calls were counted, not written\n";
  EXPECT_GT(floodLines, 0u);
  EXPECT_LE(floodLines, 15u) << log;
  EXPECT_GE(floodLines + heldBack, 1100u) << log;

  // Neither the refusals nor alert() and confirm() put a box on the screen, and the host lives on.
  EXPECT_EQ(x.clientWindows().size(), 1u);
  EXPECT_FALSE(host.waitForExit(0ms)) << "the host ended";
}

// The placeholder interface never calls the bridge: none of its scripts or documents refers to
// the bridge or to the replaced dialogs, and loading it makes the bridge write nothing.
TEST(BridgeE2E, PlaceholderInterfaceMakesNoCall) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TALLYRA_FRONTEND_DIR)) {
    std::string extension = entry.path().extension().string();
    if (extension != ".js" && extension != ".mjs" && extension != ".html") continue;
    std::ifstream file(entry.path());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const char* use : {"tallyraShell", "messageHandlers", "alert(", "confirm("})
      EXPECT_FALSE(contains(text, use)) << entry.path() << " uses " << use;
  }

  TempFolder home;
  XServer x;
  HostProcess host(TALLYRA_PRODUCT, home.path());
  ASSERT_TRUE(x.waitForWindow("Tallyra", 60s, host)) << host.standardError();
  // Long enough for the page to load and run its scripts.
  std::this_thread::sleep_for(4s);
  EXPECT_FALSE(contains(host.standardError(), "page bridge")) << host.standardError();
  EXPECT_EQ(x.clientWindows().size(), 1u);
  EXPECT_FALSE(host.waitForExit(0ms)) << "the host ended";
}

}  // namespace
}  // namespace tallyra::e2e
