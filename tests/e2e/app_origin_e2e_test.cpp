// The app origin in a real window: the fixture interface compiled into the host probes it from
// inside the page (module script and worker, style sheet, WebAssembly streaming, fetch types and
// headers, secure-context features) and reports here. Two runs share one data folder, so the
// second reads back what the first stored in local storage and the origin-private file system.

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "support/host_process.hpp"
#include "support/local_server.hpp"

namespace tallyra::e2e {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Takes the fixture page's reports. The page cannot learn where the test listens, so the test
// types this server's port into the page, which then posts its report to /report on it (see
// app_origin_fixture/report.js).
class ReportServer {
 public:
  ReportServer()
      : server_([this](httplib::Server& server) {
          // The page's origin is the app origin, so the answer must allow it to read the reply.
          server.Post("/report",
                      [this](const httplib::Request& request, httplib::Response& response) {
                        {
                          std::lock_guard<std::mutex> lock(mutex_);
                          reports_.push_back(request.body);
                        }
                        arrived_.notify_all();
                        response.set_header("Access-Control-Allow-Origin", "*");
                        response.set_content("ok", "text/plain");
                      });
        }) {
    if (server_.port() <= 0) throw std::runtime_error("cannot bind a port on 127.0.0.1");
  }

  int port() const { return server_.port(); }

  // The next report not yet taken, waiting at most `timeout` for one to arrive.
  std::optional<std::string> takeReport(milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!arrived_.wait_for(lock, timeout, [this] { return !reports_.empty(); }))
      return std::nullopt;
    std::string report = std::move(reports_.front());
    reports_.pop_front();
    return report;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> reports_;
  // Last, so that the server stops before what its handler uses goes away.
  LocalServer server_;
};

// Types the report port into the page until a report arrives, retyping every few seconds in case
// the page was not ready yet. Nothing when no report came in time or the host ended.
std::optional<std::string> collectReport(ReportServer& server, const XServer& x, HostProcess& host,
                                         Window window, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline && host.running()) {
    x.typeLine(window, std::to_string(server.port()));
    if (auto report = server.takeReport(milliseconds(3000))) return report;
  }
  return std::nullopt;
}

// One run of the fixture host: its report, after the window was closed and the program ended.
json runOnce(const TempFolder& home) {
  ReportServer server;
  XServer x;
  HostProcess host(TALLYRA_PROGRAM, home.path());
  auto window = x.waitForWindow("Tallyra", seconds(60), host);
  if (!window) {
    ADD_FAILURE() << "the window did not appear; stderr:\n" << host.standardError();
    return json();
  }
  auto report = collectReport(server, x, host, *window, seconds(60));
  if (!report) {
    ADD_FAILURE() << "the page sent no report; stderr:\n" << host.standardError();
    return json();
  }
  // Closing the window ends the program the way a user does, which also lets the engine write
  // the page's stored data out.
  x.requestClose(*window);
  EXPECT_TRUE(endedWithSuccess(host.waitForExit(seconds(30))))
      << "the program did not end cleanly; stderr:\n"
      << host.standardError();
  return json::parse(*report);
}

void expectAllChecksPassed(const json& report, const char* which) {
  ASSERT_TRUE(report.contains("checks")) << which << ": " << report.dump();
  EXPECT_EQ(report["checks"].size(), 10u) << which << ": " << report.dump(2);
  for (const json& check : report["checks"])
    EXPECT_TRUE(check["ok"].get<bool>()) << which << " run, " << check["name"].get<std::string>()
                                         << ": " << check["detail"].get<std::string>();
}

TEST(AppOriginE2E, PageGetsItsDocumentsAndSecureContextAndKeepsDataAcrossRuns) {
  TempFolder home;

  json first = runOnce(home);
  ASSERT_FALSE(first.is_null());
  expectAllChecksPassed(first, "first");
  EXPECT_TRUE(first["stored"]["localStorage"].is_null()) << first["stored"].dump();
  EXPECT_TRUE(first["stored"]["opfs"].is_null()) << first["stored"].dump();
  ASSERT_TRUE(first["wrote"].is_string());

  json second = runOnce(home);
  ASSERT_FALSE(second.is_null());
  expectAllChecksPassed(second, "second");
  EXPECT_EQ(second["stored"]["localStorage"], first["wrote"]) << "local storage was not kept";
  EXPECT_EQ(second["stored"]["opfs"], first["wrote"]) << "the OPFS file was not kept";
}

}  // namespace
}  // namespace tallyra::e2e
