// The update check end to end, under Xvfb on a session bus of its own: the message boxes of the
// real dialog service, and the product's quiet check at start against a feed on 127.0.0.1.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "support/host_process.hpp"
#include "support/local_server.hpp"

namespace tallyra::e2e {
namespace {

using namespace std::chrono_literals;

// The boxes' titles are Russian; the programs must not run in the C locale.
const std::map<std::string, std::string> kLocale{{"LANG", "C.UTF-8"}};

// The dialog host drives the dialog service itself and says how each step went on its standard
// error; it ends with status 0 when every step held.
TEST(UpdateE2E, MessageBoxesAnswerOffTheMainThreadAndNeverBlock) {
  TempFolder home;
  HostProcess host(TALLYRA_DIALOG_HOST, home.path(), kLocale, {"dialogs"});
  std::optional<int> status = host.waitForExit(180s);
  ASSERT_TRUE(status) << "the dialog host did not finish; stderr:\n" << host.standardError();
  EXPECT_TRUE(endedWithSuccess(status)) << host.standardError();
}

// With the feed announcing a newer version, the box titled "Обновление Tallyra" appears about five
// seconds after the start, has no parent window, and closes on Escape.
TEST(UpdateE2E, QuietCheckShowsTheBoxAfterFiveSeconds) {
  const std::string title = "Обновление Tallyra";
  LocalServer feed([](httplib::Server& server) {
    server.Get("/feed.json", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"version":"0.2.0"})", "application/json");
    });
  });
  ASSERT_GT(feed.port(), 0) << "the feed server did not start";
  TempFolder home;
  XServer x;
  std::map<std::string, std::string> environment = kLocale;
  environment["TALLYRA_UPDATE_URL"] = feed.url("/feed.json");

  const auto start = std::chrono::steady_clock::now();
  HostProcess host(TALLYRA_PROGRAM, home.path(), environment);
  std::optional<Window> box = x.waitForWindow(title, 30s, host);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  ASSERT_TRUE(box) << "no box titled '" << title << "' within 30 s; stderr:\n"
                   << host.standardError();
  std::cout << "the box appeared " << elapsed.count() << " ms after the start\n";
  EXPECT_GE(elapsed, 5000ms) << "the quiet check must wait five seconds";
  EXPECT_FALSE(x.transientFor(*box)) << "the box has a parent window";

  std::this_thread::sleep_for(1s);  // mapped comes before painted
  x.screenshot(TALLYRA_SCREENSHOT);

  x.pressKey(*box, "Escape");
  EXPECT_TRUE(waitUntil([&] { return x.windowsTitled(title).empty(); }, 10s))
      << "Escape did not close the box";
  // Not counted as a failure: the toolkit and web engine may write.
  if (std::string written = host.standardError(); !written.empty())
    std::cout << "the program wrote:\n" << written;
}

}  // namespace
}  // namespace tallyra::e2e
