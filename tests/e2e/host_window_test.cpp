// The host's window in a real X server (Xvfb), with the real GTK and WebKit.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "config.hpp"
#include "shell/shell.hpp"
#include "support/host_process.hpp"

namespace tallyra::e2e {
namespace {

using namespace std::chrono_literals;

// Expects a 1100 by 780 window centred on the screen: on a 1920 by 1080 screen its client area
// starts at (410, 150).
TEST(HostWindow, OpensCentredWithItsSizeTitleAndLimits) {
  TempFolder home;
  XServer x;
  HostProcess host(TALLYRA_PROGRAM, home.path());
  auto window = x.waitForWindow("Tallyra", 30s, host);
  ASSERT_TRUE(window) << "no window titled Tallyra; stderr:\n" << host.standardError();

  WindowGeometry geometry = x.geometry(*window);
  EXPECT_EQ(geometry.width, 1100);
  EXPECT_EQ(geometry.height, 780);
  EXPECT_EQ(geometry.x, (x.screenWidth() - 1100) / 2);
  EXPECT_EQ(geometry.y, (x.screenHeight() - 780) / 2);
  // GTK may publish the size hints just after the window is mapped.
  std::optional<std::pair<int, int>> minimum;
  // Retries for up to 5 s, storing each read in minimum, so the check below sees the last answer
  // even if the hints never arrive.
  waitUntil([&] { return (minimum = x.minimumSize(*window)).has_value(); }, 5s);
  EXPECT_EQ(minimum, (std::pair{420, 600}));
  EXPECT_FALSE(x.maximumSize(*window).has_value()) << "the window has no maximum size";
  EXPECT_EQ(x.windowsTitled("Tallyra").size(), 1u);
  EXPECT_EQ(host.standardError(), "") << "a normal start writes nothing";
}

TEST(HostWindow, ClosingTheWindowEndsTheProcess) {
  TempFolder home;
  XServer x;
  HostProcess host(TALLYRA_PROGRAM, home.path());
  auto window = x.waitForWindow("Tallyra", 30s, host);
  ASSERT_TRUE(window);

  // Sends WM_DELETE_WINDOW as a close button would; the process must then exit by itself with
  // status 0.
  x.requestClose(*window);

  auto status = host.waitForExit(15s);
  ASSERT_TRUE(status) << "the process did not end after its window closed";
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST(HostWindow, ASecondLaunchBringsTheRunningWindowForwardAndEnds) {
  TempFolder home;
  XServer x;
  HostProcess first(TALLYRA_PROGRAM, home.path());
  auto window = x.waitForWindow("Tallyra", 30s, first);
  ASSERT_TRUE(window);

  // Same session bus, same application id: the second process hands over to the first.
  HostProcess second(TALLYRA_PROGRAM, home.path());
  // The second process shares the home folder and session bus; it must end with status 0 while the
  // first keeps running with its single window.
  auto status = second.waitForExit(20s);
  ASSERT_TRUE(status) << "the second launch did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_TRUE(first.running());
  EXPECT_EQ(x.windowsTitled("Tallyra").size(), 1u);
  EXPECT_EQ(second.standardError(), "");
}

// Runs the shell with a setup hook that reports how many windows exist and then fails.
void runWithFailingSetupHook(const std::filesystem::path& home) {
  // Here the shell runs inside this process, in the death test's child, so the data and cache
  // folders are set through this process's own environment.
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  shell::Setup setup = shell::Setup::withDefaults();
  setup.registerDialogService();
  int calls = 0;
  setup.setSetupHook([&calls](shell::Application&) -> Status {
    ++calls;
    GList* windows = gtk_window_list_toplevels();
    fprintf(stderr, "setup call %d with %u window(s)\n", calls, g_list_length(windows));
    g_list_free(windows);
    // Failing on the first call lets the expected output show that the hook ran once and that one
    // top-level window already existed.
    return Error{"menu refused"};
  });
  auto app = shell::buildApplication(std::move(setup), buildAppContext());
  // Exit code 3 marks a failed build, which the expectation of SIGABRT does not accept.
  if (!app) std::exit(3);
  app.value()->run();
}

TEST(HostWindowDeathTest, AFailingSetupHookStopsStartUpAfterTheWindowExists) {
  TempFolder home;
  // The parentheses are escaped because the expected standard error is matched as a regular
  // expression.
  EXPECT_EXIT(runWithFailingSetupHook(home.path()), testing::KilledBySignal(SIGABRT),
              "setup call 1 with 1 window\\(s\\)\n"
              "Failed to setup app: error encountered during setup hook: menu refused\n");
}

}  // namespace
}  // namespace tallyra::e2e
