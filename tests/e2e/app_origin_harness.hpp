#pragma once

// Runs a host program in a real window under the test's X display and session bus, and collects
// the report its fixture page sends. Any end-to-end test with a fixture interface can use it: the
// page includes a port field and posts its report to http://127.0.0.1:PORT/report once the port
// is typed in (see app_origin_fixture/report.js).

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tallyra::e2e {

using std::chrono::milliseconds;

// A server on 127.0.0.1 with a free port that takes the fixture page's reports (POST /report).
class ReportServer {
 public:
  ReportServer();
  ~ReportServer();
  ReportServer(const ReportServer&) = delete;
  ReportServer& operator=(const ReportServer&) = delete;

  int port() const { return port_; }
  // The next report not yet taken, waiting at most `timeout` for one to arrive.
  std::optional<std::string> takeReport(milliseconds timeout);

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> reports_;
};

// Data, cache and configuration folders of the host's own, removed at the end. Two runs that
// share them see each other's stored web data.
class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// One run of a host program. The destructor kills a run that is still going.
class HostRun {
 public:
  HostRun(const std::string& program, const TempHome& home);
  ~HostRun();
  HostRun(const HostRun&) = delete;
  HostRun& operator=(const HostRun&) = delete;

  // The X id of the program's visible window titled `title`, once it is there.
  std::optional<unsigned long> waitForWindow(const std::string& title, milliseconds timeout);

  // Types `text` and Enter into the window through the X test extension, as a keyboard would.
  void typeLine(unsigned long window, const std::string& text);

  // Asks the window to close, as a window manager's close button does, and waits for the program
  // to end by itself. True when it ended with status 0 in time.
  bool closeAndWait(unsigned long window, milliseconds timeout);

  // Types the report port into the page until a report arrives, retyping every few seconds in
  // case the page was not ready yet. Nothing when no report came in time.
  std::optional<std::string> collectReport(ReportServer& server, unsigned long window,
                                           milliseconds timeout);

  bool running();

 private:
  pid_t pid_ = -1;
  std::optional<int> exitStatus_;
};

}  // namespace tallyra::e2e
