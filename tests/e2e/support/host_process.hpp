#pragma once

// Helpers for end-to-end tests: start a host program with its own data folders, find its windows
// on the X server, act on them as a user does, and read what the program wrote to standard error.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct _XDisplay;

namespace tallyra::e2e {

// An X window id. Xlib is kept out of this header: its macros (Status, None, Bool) clash with
// names in our code and in gtest.
using Window = unsigned long;

// Asks `done` every `step` until it holds or `limit` has passed; asks once more at the end, so a
// condition met just at the limit still counts.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
               std::chrono::milliseconds step = std::chrono::milliseconds(100));

// True for a wait status of a process that ended by itself with exit code 0.
bool endedWithSuccess(const std::optional<int>& waitStatus);

// A running host program. Its standard error goes to a file; the process is stopped when the
// object goes away.
class HostProcess {
 public:
  // Starts `program` with `arguments` and with XDG data, cache and configuration folders of its
  // own under `home` (made when missing), so that runs sharing `home` share stored web data and
  // no other run sees it. The test's environment is passed on, but for proxy settings (the
  // page's requests to 127.0.0.1 must not go through a proxy of the machine); `environment` is
  // added last. Unless `environment` names another, the feed address is a closed port on
  // 127.0.0.1, so that the quiet update check at start fails and stays silent.
  HostProcess(const std::string& program, const std::filesystem::path& home,
              const std::map<std::string, std::string>& environment = {},
              const std::vector<std::string>& arguments = {});
  ~HostProcess();
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  pid_t pid() const { return pid_; }
  std::string standardError() const;
  // Sends SIGTERM and waits at most `limit` for the process to end; returns its wait status.
  std::optional<int> stop(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Waits at most `limit` for the process to end by itself; returns its wait status.
  std::optional<int> waitForExit(std::chrono::milliseconds limit);
  bool running() { return !waitForExit(std::chrono::milliseconds(0)); }

 private:
  pid_t pid_ = -1;
  std::filesystem::path errorFile_;
  std::optional<int> status_;
};

// Waits at most `limit` for a line holding `part` on the host's standard error; false if it never
// came or the host ended first.
bool waitForLine(HostProcess& host, const std::string& part, std::chrono::milliseconds limit);

// The web processes `host` started (WebKit's sandbox puts one or two launchers in between).
std::vector<pid_t> webProcessesOf(pid_t host);

// A fresh temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// What a helper program (xdotool, gdbus, import) did.
struct ToolRun {
  bool finished = false;  // it ended within its time
  int status = -1;        // its wait status
  std::string output;     // what it wrote to standard output
  bool succeeded() const { return finished && endedWithSuccess(status); }
};

// Runs a helper program found on PATH with the test's environment and waits at most `limit` for
// it; one still running then is killed. Its standard error goes to the test's.
ToolRun runTool(const std::vector<std::string>& argv,
                std::chrono::milliseconds limit = std::chrono::seconds(30));

// The D-Bus object path of a GtkApplication with this identifier ("/app/tallyra/Tallyra" for
// "app.tallyra.Tallyra"): its actions are there, its menus below it.
std::string applicationObjectPath(const std::string& bundleId);

// Calls `method` with `args` (in gdbus's text form) on the session bus name that the application
// `bundleId` owns, at `path` (by default the application's own object). gdbus is bounded by its
// own timeout.
ToolRun callApplication(const std::string& bundleId, const std::string& method,
                        const std::vector<std::string>& args, const std::string& path = "");

// Activates an application action from outside, as the desktop does.
bool activateAction(const std::string& bundleId, const std::string& action);

struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A connection to the X server of $DISPLAY.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  int screenWidth() const;
  int screenHeight() const;
  // Viewable windows whose _NET_WM_NAME (or WM_NAME) is exactly `title`.
  std::vector<Window> windowsTitled(const std::string& title) const;
  // The client windows the server shows: viewable top-level windows that carry a WM_CLASS.
  // GTK's own 1x1 helper windows carry none; a message box, like any window a program shows to
  // the user, carries one.
  std::vector<Window> clientWindows() const;
  // Waits at most `limit` for a viewable window titled `title` that belongs to `host`; gives up
  // as soon as the host has ended.
  std::optional<Window> waitForWindow(const std::string& title, std::chrono::milliseconds limit,
                                      HostProcess& host) const;
  // Waits at most `limit` for a viewable window titled `title`, of any program, that is not one
  // of `known`.
  std::optional<Window> waitForWindow(const std::string& title, std::chrono::milliseconds limit,
                                      const std::set<Window>& known = {}) const;
  WindowGeometry geometry(Window window) const;
  std::optional<pid_t> windowPid(Window window) const;
  // The window this one is transient for (WM_TRANSIENT_FOR), when it names one.
  std::optional<Window> transientFor(Window window) const;
  // The names of the window's _NET_WM_STATE atoms, such as _NET_WM_STATE_MODAL.
  std::vector<std::string> states(Window window) const;
  // Minimum and maximum sizes from WM_NORMAL_HINTS, when the window sets them.
  std::optional<std::pair<int, int>> minimumSize(Window window) const;
  std::optional<std::pair<int, int>> maximumSize(Window window) const;
  // The colour of one pixel of the window, as 0xRRGGBB.
  unsigned long pixel(Window window, int x, int y) const;
  // Asks the window to close, as a window manager does when the user clicks its close button.
  void requestClose(Window window) const;

  // Keyboard and mouse go through the X test extension (xdotool), as a user's would; each step
  // is bounded in time.
  // Gives `window` the keyboard focus, waits until it has it, and presses `key` (an X key name
  // such as Return or Escape) with no modifier held.
  bool pressKey(Window window, const std::string& key) const;
  // Presses `key` on whatever window has the focus.
  bool pressKey(const std::string& key) const;
  // Gives `window` the keyboard focus, types `text` key by key and presses Return.
  bool typeLine(Window window, const std::string& text) const;
  // Clicks a mouse button (the first unless told; 3 is the one that opens a context menu) at
  // (`x`, `y`) on the screen.
  bool click(int x, int y, int button = 1) const;
  // Saves the whole screen as a picture (PNG for a .png path).
  bool screenshot(const std::filesystem::path& path) const;

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace tallyra::e2e
