// The window stays the app's, in a real window: the fixture interface compiled into the host
// navigates, opens windows, downloads and has its web process killed, and reports to this test
// over HTTP on 127.0.0.1.
//
// The desktop's own opener (xdg-open) is what the host runs for an outside address. Each run has
// XDG folders of its own, and in them the default handler for http and https is a small script
// that writes down what it was asked to open: the user's "default browser", as the desktop finds
// it. Downloads go to the user's download folder named in the run's user-dirs.dirs.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/host_process.hpp"
#include "support/local_server.hpp"

namespace tallyra::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The fixture's download bytes (window_fixture/fixture.js).
constexpr char kBackup[] = "{\"ledger\":\"Tallyra\",\"сумма\":\"1 234,56 ₽\"}\n";
constexpr char kCsv[] = "дата;сумма\n2024-03-01;100\n";
// The fixture page's background (window_fixture/style.css).
constexpr unsigned long kFixtureColour = 0x2060a0;

// A frame of another origin that tries to download three ways: its own blob, a data: address and
// an answer marked as an attachment. It says when it has tried them all.
constexpr char kForeignFrame[] = R"HTML(<!doctype html>
<html><body><p>A frame of another origin</p><script>
const download = (href, name) => {
  const anchor = document.createElement("a");
  anchor.href = href;
  anchor.download = name;
  document.body.append(anchor);
  anchor.click();
};
download(URL.createObjectURL(new Blob(["foreign blob"])), "foreign-blob.txt");
setTimeout(() => download("data:text/plain,foreign%20data", "foreign-data.txt"), 300);
setTimeout(() => { location.href = "/attachment"; }, 600);
setTimeout(() => fetch("/frame-done", { method: "POST" }), 1200);
</script></body></html>)HTML";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

size_t count(const std::string& text, const std::string& part) {
  size_t found = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// The test's server: takes the page's reports, serves the foreign frame and its attachment, and
// writes down every request it gets, so that the test can tell what the program fetched.
class FixtureServer {
 public:
  FixtureServer()
      : server_([this](httplib::Server& server) {
          server.Post("/report", [this](const httplib::Request& request, httplib::Response& reply) {
            record(request);
            {
              std::lock_guard<std::mutex> lock(mutex_);
              reports_.push_back(json::parse(request.body, nullptr, false));
            }
            changed_.notify_all();
            // The page's origin is the app origin, so the answer must let it read the reply.
            reply.set_header("Access-Control-Allow-Origin", "*");
            reply.set_content("ok", "text/plain");
          });
          server.Get("/frame", [this](const httplib::Request& request, httplib::Response& reply) {
            record(request);
            reply.set_content(kForeignFrame, "text/html");
          });
          server.Get("/attachment",
                     [this](const httplib::Request& request, httplib::Response& reply) {
                       record(request);
                       reply.set_header("Content-Disposition",
                                        "attachment; filename=\"foreign-attachment.txt\"");
                       reply.set_content("foreign attachment", "text/plain");
                     });
          server.Post("/frame-done", [this](const httplib::Request& request, httplib::Response&) {
            record(request);
          });
          // Whatever else the program asks for (it should ask for nothing else).
          server.Get(".*", [this](const httplib::Request& request, httplib::Response& reply) {
            record(request);
            reply.set_content("<p>outside</p>", "text/html");
          });
        }) {
    if (server_.port() <= 0) throw std::runtime_error("cannot bind a port on 127.0.0.1");
  }

  int port() const { return server_.port(); }
  std::string url(const std::string& path) const { return server_.url(path); }

  // The next report of `event`, waiting at most `limit`; reports of other events before it are
  // dropped.
  std::optional<json> takeReport(const std::string& event, milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      while (!reports_.empty()) {
        json report = std::move(reports_.front());
        reports_.pop_front();
        if (report.is_object() && report.value("event", "") == event) return report;
      }
    } while (changed_.wait_until(lock, deadline) != std::cv_status::timeout || !reports_.empty());
    return std::nullopt;
  }

  std::multiset<std::string> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

  bool waitForRequest(const std::string& request, milliseconds limit) {
    return waitUntil([&] { return requests().count(request) > 0; }, limit);
  }

 private:
  void record(const httplib::Request& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.insert(request.method + " " + request.path);
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<json> reports_;
  std::multiset<std::string> requests_;
  // Last, so that the server stops before what its handlers use goes away.
  LocalServer server_;
};

// One run of the fixture host with its own XDG folders, opener and download folder.
class WindowRun {
 public:
  WindowRun() {
    const fs::path script = home_.path() / "default-browser";
    write(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened().string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    fs::create_directories(home_.path() / "data" / "applications");
    fs::create_directories(home_.path() / "config");
    write(home_.path() / "data" / "applications" / "test-browser.desktop",
          "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + script.string() +
              " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    write(home_.path() / "config" / "mimeapps.list",
          "[Default Applications]\nx-scheme-handler/http=test-browser.desktop\n"
          "x-scheme-handler/https=test-browser.desktop\n");
    fs::create_directories(downloads());
    write(home_.path() / "config" / "user-dirs.dirs",
          "XDG_DOWNLOAD_DIR=\"" + downloads().string() + "\"\n");

    // X-Generic: xdg-open looks for the default handler itself instead of asking a desktop.
    // English: the engine's context menu has the mnemonics the test presses.
    host_.emplace(
        TALLYRA_PROGRAM, home_.path(),
        std::map<std::string, std::string>{
            {"XDG_CURRENT_DESKTOP", "X-Generic"}, {"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}});
    window_ = x_.waitForWindow("Tallyra", seconds(60), *host_);
  }

  ~WindowRun() {
    if (window_ && host_->running()) {
      x_.requestClose(*window_);
      EXPECT_TRUE(endedWithSuccess(host_->waitForExit(seconds(30))))
          << "the program did not end cleanly; stderr:\n"
          << host_->standardError();
    }
  }

  bool hasWindow() const { return window_.has_value(); }
  Window window() const { return *window_; }
  const XServer& x() const { return x_; }
  HostProcess& host() { return *host_; }
  FixtureServer& server() { return server_; }
  fs::path opened() const { return home_.path() / "opened.txt"; }
  fs::path downloads() const { return home_.path() / "Загрузки"; }

  // Types the port and a command into the page and waits for the page's report of it.
  std::optional<json> send(const std::string& command) {
    x_.typeLine(*window_, std::to_string(server_.port()) + " " + command);
    return server_.takeReport(command, seconds(20));
  }

  // The first command, typed again until the page has loaded and answers.
  std::optional<json> hello() {
    const auto deadline = std::chrono::steady_clock::now() + seconds(60);
    while (std::chrono::steady_clock::now() < deadline && host_->running()) {
      x_.typeLine(*window_, std::to_string(server_.port()) + " hello");
      if (auto report = server_.takeReport("hello", seconds(3))) return report;
    }
    return std::nullopt;
  }

  std::vector<std::string> openedAddresses() const {
    std::vector<std::string> lines;
    std::istringstream text(read(opened()));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  bool waitUntilOpened(const std::string& address) {
    return waitUntil(
        [&] {
          auto lines = openedAddresses();
          return std::find(lines.begin(), lines.end(), address) != lines.end();
        },
        seconds(20));
  }

  std::set<std::string> downloaded() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(downloads()))
      names.insert(entry.path().filename().string());
    return names;
  }

  bool waitForFile(const std::string& name, const std::string& bytes) {
    return waitUntil([&] { return read(downloads() / name) == bytes; }, seconds(20));
  }

  // Kills the page's web process as the out-of-memory killer would.
  bool killWebProcess() {
    std::vector<pid_t> processes = webProcessesOf(host_->pid());
    for (pid_t pid : processes) ::kill(pid, SIGKILL);
    return !processes.empty();
  }

  unsigned long centrePixel() const {
    WindowGeometry place = x_.geometry(*window_);
    return x_.pixel(*window_, place.width / 2, place.height / 2);
  }

 private:
  TempFolder home_;
  FixtureServer server_;
  XServer x_;
  std::optional<HostProcess> host_;
  std::optional<Window> window_;
};

TEST(WindowE2E, OutsideAddressesOpenInTheBrowserAndTheWindowStays) {
  WindowRun run;
  ASSERT_TRUE(run.hasWindow()) << run.host().standardError();
  auto first = run.hello();
  ASSERT_TRUE(first) << "the page did not answer; stderr:\n" << run.host().standardError();
  const std::string start = first->value("href", "");
  EXPECT_EQ(start.rfind("tallyra://app/", 0), 0u) << start;

  // The page takes the main frame to the web, asks for new windows and the user follows links.
  ASSERT_TRUE(run.send("go-web"));
  EXPECT_TRUE(run.waitUntilOpened(run.server().url("/outside"))) << run.host().standardError();
  ASSERT_TRUE(run.send("go-file"));
  ASSERT_TRUE(run.send("open-file"));
  ASSERT_TRUE(run.send("open-web"));
  EXPECT_TRUE(run.waitUntilOpened(run.server().url("/popup")));
  ASSERT_TRUE(run.send("link-web"));
  EXPECT_TRUE(run.x().pressKey(run.window(), "Return"));
  EXPECT_TRUE(run.waitUntilOpened(run.server().url("/followed")));
  ASSERT_TRUE(run.send("link-new-window"));
  EXPECT_TRUE(run.x().pressKey(run.window(), "Return"));
  EXPECT_TRUE(run.waitUntilOpened(run.server().url("/new-window")));

  // "Open Link in New Window" from the engine's context menu (W is its mnemonic).
  ASSERT_TRUE(run.send("menu-link"));
  WindowGeometry place = run.x().geometry(run.window());
  EXPECT_TRUE(run.x().click(place.x + place.width / 2, place.y + place.height * 7 / 8, 3));
  EXPECT_TRUE(run.x().pressKey("w"));
  EXPECT_TRUE(run.waitUntilOpened(run.server().url("/context-menu")));
  // The closed menu leaves the keyboard nowhere; a click on the page gives it back.
  EXPECT_TRUE(run.x().click(place.x + place.width / 2, place.y + place.height * 7 / 8));

  // The page is the one that started: same address, never loaded again.
  auto after = run.send("hello");
  ASSERT_TRUE(after) << run.host().standardError();
  EXPECT_EQ(after->value("href", ""), start);
  EXPECT_EQ(after->value("loads", 0), 1);

  // The browser got the web addresses and nothing else; the program itself fetched none of them
  // (the outside site sees the browser's request only), and opened no window of its own.
  const std::vector<std::string> paths = {"/outside", "/popup", "/followed", "/new-window",
                                          "/context-menu"};
  std::vector<std::string> addresses;
  for (const std::string& path : paths) addresses.push_back(run.server().url(path));
  EXPECT_EQ(run.openedAddresses(), addresses);
  std::multiset<std::string> fetched = run.server().requests();
  for (const std::string& path : paths) EXPECT_EQ(fetched.count("GET " + path), 0u) << path;
  EXPECT_EQ(run.x().clientWindows().size(), 1u);

  // An address the engine commits without asking (about:blank) does not keep the window: the
  // start document comes back.
  ASSERT_TRUE(run.send("go-blank"));
  auto reloaded = run.server().takeReport("load", seconds(30));
  ASSERT_TRUE(reloaded) << run.host().standardError();
  EXPECT_EQ(reloaded->value("href", ""), start);
  EXPECT_EQ(reloaded->value("loads", 0), 2);
  EXPECT_TRUE(contains(run.host().standardError(), "left the app origin for about:blank"));
}

TEST(WindowE2E, DownloadsOfTheAppAreSavedUnderFreeNamesAndForeignOnesAreRefused) {
  WindowRun run;
  ASSERT_TRUE(run.hasWindow()) << run.host().standardError();
  ASSERT_TRUE(run.hello()) << run.host().standardError();
  // A file of the user's with a name the page will ask for.
  write(run.downloads() / "report.csv", "the user's own");

  ASSERT_TRUE(run.send("download-blob"));
  ASSERT_TRUE(run.waitForFile("backup.json", kBackup)) << run.host().standardError();
  ASSERT_TRUE(run.send("download-blob"));
  EXPECT_TRUE(run.waitForFile("backup (1).json", kBackup)) << run.host().standardError();
  ASSERT_TRUE(run.send("download-data"));
  EXPECT_TRUE(run.waitForFile("report (1).csv", kCsv)) << run.host().standardError();
  EXPECT_EQ(read(run.downloads() / "report.csv"), "the user's own");

  // A frame of another origin tries its three ways; each reaches the host and is refused.
  ASSERT_TRUE(run.send("frame"));
  ASSERT_TRUE(run.server().waitForRequest("POST /frame-done", seconds(30)));
  EXPECT_TRUE(run.server().requests().count("GET /attachment"));
  EXPECT_TRUE(waitUntil(
      [&] { return count(run.host().standardError(), "download refused: ") == 3; }, seconds(20)))
      << run.host().standardError();
  // A download of the app's after them is saved: the downloads before it are done with.
  ASSERT_TRUE(run.send("download-blob"));
  EXPECT_TRUE(run.waitForFile("backup (2).json", kBackup));

  EXPECT_EQ(run.downloaded(),
            (std::set<std::string>{"backup.json", "backup (1).json", "backup (2).json",
                                   "report.csv", "report (1).csv"}));
}

TEST(WindowE2E, AKilledWebProcessBringsThePageBack) {
  WindowRun run;
  ASSERT_TRUE(run.hasWindow()) << run.host().standardError();
  auto first = run.hello();
  ASSERT_TRUE(first) << run.host().standardError();
  EXPECT_EQ(first->value("loads", 0), 1);

  ASSERT_TRUE(run.killWebProcess());
  auto again = run.server().takeReport("load", seconds(60));
  ASSERT_TRUE(again) << "the page did not come back; stderr:\n" << run.host().standardError();
  EXPECT_EQ(again->value("loads", 0), 2);
  EXPECT_EQ(again->value("href", ""), first->value("href", ""));
  EXPECT_TRUE(contains(run.host().standardError(),
                       "page: the web process crashed; loading the start document again\n"))
      << run.host().standardError();
}

TEST(WindowE2E, ThreeQuickEndsShowTheHostsPageAndItsButtonBringsThePageBack) {
  WindowRun run;
  ASSERT_TRUE(run.hasWindow()) << run.host().standardError();
  ASSERT_TRUE(run.hello()) << run.host().standardError();
  ASSERT_TRUE(waitUntil([&] { return run.centrePixel() == kFixtureColour; }, seconds(10)))
      << std::hex << run.centrePixel();

  // The first two ends bring the page back.
  for (int load = 2; load <= 3; ++load) {
    ASSERT_TRUE(run.killWebProcess());
    auto report = run.server().takeReport("load", seconds(60));
    ASSERT_TRUE(report) << "end " << load - 1 << "; stderr:\n" << run.host().standardError();
    EXPECT_EQ(report->value("loads", 0), load);
  }

  // The third, within the minute, shows the host's own page instead: the fixture's colour goes
  // and the fixture does not load again.
  ASSERT_TRUE(run.killWebProcess());
  EXPECT_TRUE(waitUntil([&] { return run.centrePixel() != kFixtureColour; }, seconds(20)));
  EXPECT_FALSE(run.server().takeReport("load", seconds(5)));
  const std::string log = run.host().standardError();
  EXPECT_EQ(count(log, "page: the web process crashed; "), 3u) << log;
  EXPECT_TRUE(contains(log, "it ended 3 times within a minute, showing the interface-stopped page"))
      << log;

  // Its button has the focus; pressing it loads the page again.
  ASSERT_TRUE(run.x().pressKey(run.window(), "Return"));
  auto back = run.server().takeReport("load", seconds(30));
  ASSERT_TRUE(back) << run.host().standardError();
  EXPECT_EQ(back->value("loads", 0), 4);
  EXPECT_TRUE(waitUntil([&] { return run.centrePixel() == kFixtureColour; }, seconds(10)));
}

}  // namespace
}  // namespace tallyra::e2e
