// The user interface's database on this engine, in a real window: the fixture interface runs
// SQLite's WebAssembly build in a module worker on the "opfs-sahpool" file system, which needs
// synchronous access handles, and keeps "/tallyra.sqlite3" there. Its rows must round-trip, stay
// across restarts, and stay committed when the program is killed mid-commit. A second page of
// the fixture checks the file system itself: workers and the page share one, only the app
// reaches it, and what a page held goes with it (a reload, its web process killed).

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "support/host_process.hpp"
#include "support/local_server.hpp"

namespace tallyra::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A page of another origin that the fixture loads in a frame: it tries to make a file through
// the store, with no key and with a made-up one, and tells the page what it got.
constexpr char kForeignPage[] = R"(<!doctype html><meta charset="utf-8"><script>
(async () => {
  const head = new TextEncoder().encode(JSON.stringify(
    { op: "entry", path: "foreign.txt", kind: "file", create: true, client: "stranger" }));
  const body = new Uint8Array(4 + head.length);
  new DataView(body.buffer).setUint32(0, head.length, true);
  body.set(head, 4);
  const attempts = {
    "no key": { method: "POST", body, mode: "no-cors" },
    "a made-up key": { method: "POST", body, headers: { "X-Tallyra-Files": "0".repeat(32) } },
  };
  const results = {};
  for (const [name, init] of Object.entries(attempts)) {
    try {
      const answer = await fetch("tallyra://app/.tallyra/files", init);
      results[name] = `answered ${answer.status} ${answer.type}`;
    } catch (error) {
      results[name] = `failed: ${error.name}`;
    }
  }
  parent.postMessage({ foreign: results }, "*");
})();
</script>)";

// Serves the plan the page runs and takes its reports: progress ({"progress": n}, the highest row
// committed so far) and outcomes (everything else).
class ProbeServer {
 public:
  explicit ProbeServer(json plan)
      : plan_(std::move(plan)), server_([this](httplib::Server& server) {
          server.Get("/plan", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(mutex_);
            served_ = true;
            response.set_header("Access-Control-Allow-Origin", "*");
            response.set_content(plan_.dump(), "application/json");
          });
          server.Get("/foreign.html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kForeignPage, "text/html");
          });
          server.Post("/report",
                      [this](const httplib::Request& request, httplib::Response& response) {
                        json report = json::parse(request.body, nullptr, false);
                        {
                          std::lock_guard<std::mutex> lock(mutex_);
                          if (report.contains("progress"))
                            progress_ = std::max(progress_, report["progress"].get<long>());
                          else
                            outcomes_.push_back(std::move(report));
                        }
                        arrived_.notify_all();
                        response.set_header("Access-Control-Allow-Origin", "*");
                        response.set_content("ok", "text/plain");
                      });
        }) {
    if (server_.port() <= 0) throw std::runtime_error("cannot bind a port on 127.0.0.1");
  }

  int port() const { return server_.port(); }

  std::optional<json> takeOutcome(milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!arrived_.wait_for(lock, timeout, [this] { return !outcomes_.empty(); }))
      return std::nullopt;
    json outcome = std::move(outcomes_.front());
    outcomes_.pop_front();
    return outcome;
  }

  long progress() {
    std::lock_guard<std::mutex> lock(mutex_);
    return progress_;
  }

  // Whether the page has fetched its plan, and so knows where the server is.
  bool served() {
    std::lock_guard<std::mutex> lock(mutex_);
    return served_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  json plan_;
  std::deque<json> outcomes_;
  long progress_ = -1;
  bool served_ = false;
  // Last, so that the server stops before what its handlers use goes away.
  LocalServer server_;
};

// One run of the fixture host on the shared home folder, with the page told where the server is.
class FixtureRun {
 public:
  FixtureRun(const TempFolder& home, json plan)
      : server_(std::move(plan)), host_(TALLYRA_PROGRAM, home.path()) {
    window_ = x_.waitForWindow("Tallyra", seconds(60), host_);
    if (!window_) throw std::runtime_error("the window did not appear: " + host_.standardError());
    // The page cannot learn the server's port: it is typed in, again until the page has used it.
    waitUntil(
        [&] {
          x_.typeLine(*window_, std::to_string(server_.port()));
          return waitUntil([&] { return server_.served(); }, seconds(3)) || !host_.running();
        },
        seconds(60), milliseconds(0));
  }

  json outcome(seconds limit = seconds(120)) {
    auto outcome = server_.takeOutcome(limit);
    if (!outcome) {
      ADD_FAILURE() << "the page reported nothing; stderr:\n" << host_.standardError();
      return json();
    }
    return *outcome;
  }

  // Closes the window as a user does and waits for the program to end.
  void close() {
    x_.requestClose(*window_);
    EXPECT_TRUE(endedWithSuccess(host_.waitForExit(seconds(30)))) << host_.standardError();
  }

  ProbeServer& server() { return server_; }
  HostProcess& host() { return host_; }

 private:
  ProbeServer server_;
  XServer x_;
  HostProcess host_;
  std::optional<Window> window_;
};

fs::path storeFolder(const TempFolder& home) {
  return home.path() / "data" / "app.tallyra.Tallyra" / "opfs" / "files";
}

void expectIntactLedger(const json& outcome, long rows) {
  ASSERT_FALSE(outcome.contains("error")) << outcome.dump();
  EXPECT_EQ(outcome["integrity"], "ok") << outcome.dump();
  EXPECT_EQ(outcome["damaged"], 0) << outcome.dump();
  EXPECT_EQ(outcome["count"], rows) << outcome.dump();
  EXPECT_EQ(outcome["first"], 1) << outcome.dump();
  EXPECT_EQ(outcome["last"], rows) << "rows are missing in between: " << outcome.dump();
  EXPECT_EQ(outcome["files"], json::array({"/tallyra.sqlite3"})) << outcome.dump();
}

TEST(FilesE2E, TheLedgerDatabaseOpensInAWorkerAndKeepsItsRowsAcrossRestarts) {
  TempFolder home;
  {
    FixtureRun run(home, {{"action", "write"}, {"rows", 40}});
    expectIntactLedger(run.outcome(), 40);
    run.close();
  }
  {
    FixtureRun run(home, {{"action", "write"}, {"rows", 10}});
    expectIntactLedger(run.outcome(), 50);
    run.close();
  }
  {
    FixtureRun run(home, {{"action", "read"}});
    expectIntactLedger(run.outcome(), 50);
    run.close();
  }
  // The database lives in the host's store, not in the engine's own storage.
  EXPECT_TRUE(fs::is_directory(storeFolder(home) / ".opfs-sahpool"));
  for (const auto& entry : fs::recursive_directory_iterator(home.path() / "data"))
    EXPECT_EQ(entry.path().string().find("storage") != std::string::npos &&
                  entry.path().string().find("sahpool") != std::string::npos,
              false)
        << entry.path();
}

TEST(FilesE2E, EveryRowThePageSawCommittedSurvivesAKillOfTheProgram) {
  TempFolder home;
  long committed = -1;
  {
    FixtureRun run(home, {{"action", "commitForever"}});
    ASSERT_TRUE(waitUntil([&] { return run.server().progress() >= 150; }, seconds(120)))
        << "the worker committed " << run.server().progress() << " rows; stderr:\n"
        << run.host().standardError();
    ::kill(run.host().pid(), SIGKILL);
    run.host().waitForExit(seconds(10));
    // A report already on its way still counts: it was sent after its commit had returned.
    std::this_thread::sleep_for(seconds(1));
    committed = run.server().progress();
  }
  FixtureRun run(home, {{"action", "read"}});
  json outcome = run.outcome();
  ASSERT_FALSE(outcome.contains("error")) << outcome.dump();
  EXPECT_EQ(outcome["integrity"], "ok") << outcome.dump();
  EXPECT_EQ(outcome["damaged"], 0) << outcome.dump();
  EXPECT_EQ(outcome["first"], 1) << outcome.dump();
  EXPECT_GE(outcome["last"].get<long>(), committed) << outcome.dump();
  EXPECT_EQ(outcome["count"], outcome["last"]) << "rows are missing in between: " << outcome.dump();
  run.close();
}

void expectChecksPassed(const json& outcome, const char* phase, size_t count) {
  ASSERT_EQ(outcome["phase"], phase) << outcome.dump();
  EXPECT_EQ(outcome["checks"].size(), count) << outcome.dump(2);
  for (const json& check : outcome["checks"])
    EXPECT_TRUE(check["ok"].get<bool>()) << phase << ": " << check["name"].get<std::string>()
                                         << ": " << check["detail"].get<std::string>();
}

TEST(FilesE2E, PageAndWorkersShareOneFileSystemThatOnlyTheAppReaches) {
  TempFolder home;
  FixtureRun run(home, {{"action", "api"}});
  expectChecksPassed(run.outcome(), "first", 9);
  expectChecksPassed(run.outcome(), "reloaded", 2);
  // The program loads the page again after its web process ends.
  std::vector<pid_t> processes = webProcessesOf(run.host().pid());
  ASSERT_FALSE(processes.empty());
  for (pid_t pid : processes) ::kill(pid, SIGKILL);
  expectChecksPassed(run.outcome(), "killed", 1);
  EXPECT_FALSE(fs::exists(storeFolder(home) / "foreign.txt"));
  EXPECT_TRUE(fs::is_regular_file(storeFolder(home) / "probe" / "crash.bin"));
  run.close();
}

}  // namespace
}  // namespace tallyra::e2e
