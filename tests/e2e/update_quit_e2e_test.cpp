// Quitting while update checks wait on a feed that trickles: the real program, under Xvfb on a
// session bus of its own. In the sanitizer build this is the program built with AddressSanitizer
// and UndefinedBehaviorSanitizer, so a check thread that reads anything the exit has already
// destroyed shows up as a report on standard error.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include "support/host_process.hpp"
#include "support/local_server.hpp"

namespace tallyra::e2e {
namespace {

using namespace std::chrono_literals;

const std::string kBundleId = TALLYRA_BUNDLE_ID;

// A feed that starts a valid document at once and then sends one blank every 50 ms. The first
// request's document never ends while the program lives (it would take a minute, far beyond a
// check's deadline): only a check that is stopped stops reading it. Every later request's document
// ends when the test says so: finishing it as the program quits makes its check go on to read the
// answer and decide while the program ends. The feed counts the requests it has begun answering.
class TricklingFeed {
 public:
  TricklingFeed()
      : server_([this](httplib::Server& server) {
          server.Get("/feed.json", [this](const httplib::Request&, httplib::Response& response) {
            const int index = ++requests_;
            response.set_chunked_content_provider(
                "application/json", [this, index](size_t offset, httplib::DataSink& sink) {
                  if (offset == 0) return sink.write(R"({"version": "0.2.0")", 19);
                  if (ending_ || (index > 1 && finish_) || offset > 19 + 1200) {
                    sink.write("}", 1);
                    sink.done();
                    return true;
                  }
                  std::this_thread::sleep_for(50ms);
                  return sink.write(" ", 1);
                });
          });
        }) {}
  ~TricklingFeed() { ending_ = true; }

  // Ends the documents of every request but the first.
  void finishLaterOnes() { finish_ = true; }

  bool bound() const { return server_.port() > 0; }
  std::string url() const { return server_.url("/feed.json"); }
  int requests() const { return requests_.load(); }

 private:
  std::atomic<int> requests_{0};
  std::atomic<bool> finish_{false};
  std::atomic<bool> ending_{false};
  LocalServer server_;
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(UpdateQuitE2E, QuittingWhileChecksReadATricklingFeedEndsAtOnceAndCleanly) {
  TricklingFeed feed;
  ASSERT_TRUE(feed.bound()) << "no free port on 127.0.0.1";
  TempFolder home;
  HostProcess host(TALLYRA_PROGRAM, home.path(),
                   {{"LANG", "C.UTF-8"}, {"TALLYRA_UPDATE_URL", feed.url()}});

  // The quiet check of start-up asks the feed about five seconds in; a manual check joins it.
  ASSERT_TRUE(waitUntil([&] { return feed.requests() >= 1 || !host.running(); }, 60s))
      << "the quiet check never asked the feed; stderr:\n"
      << host.standardError();
  ASSERT_TRUE(host.running()) << host.standardError();
  ASSERT_TRUE(activateAction(kBundleId, "check-updates"));
  ASSERT_TRUE(waitUntil([&] { return feed.requests() >= 2; }, 30s)) << host.standardError();
  std::this_thread::sleep_for(500ms);  // both transfers are now reading the body

  const auto quitAt = std::chrono::steady_clock::now();
  ASSERT_TRUE(activateAction(kBundleId, "quit"));
  feed.finishLaterOnes();
  // The quiet check's feed trickles on for a minute and its own deadline is eight seconds after
  // it started; a program that waited for either would still be running at the end of this bound.
  std::optional<int> status = host.waitForExit(6s);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - quitAt);
  ASSERT_TRUE(status) << "the program did not end within 6 s of Quit; stderr:\n"
                      << host.standardError();
  std::cout << "the program ended " << took.count() << " ms after Quit\n";

  const std::string written = host.standardError();
  EXPECT_TRUE(endedWithSuccess(status)) << *status << "; stderr:\n" << written;
  for (const char* report :
       {"AddressSanitizer", "LeakSanitizer", "runtime error:", "ThreadSanitizer"})
    EXPECT_FALSE(contains(written, report)) << written;
}

}  // namespace
}  // namespace tallyra::e2e
