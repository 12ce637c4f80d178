#pragma once

// Helpers for end-to-end tests: start a host program with its own data folders, find its window on
// the X server, and read what it wrote to standard error.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace tallyra::e2e {

// An X window id. Xlib is kept out of this header: its macros (Status, None, Bool) clash with
// names in our code and in gtest.
using Window = unsigned long;

// A running host program. Its standard error goes to a file; the process is stopped when the
// object goes away.
class HostProcess {
 public:
  // Starts `program` with fresh XDG data and cache folders under `home` (made when missing) and
  // the extra environment given.
  HostProcess(const std::string& program, const std::filesystem::path& home,
              const std::map<std::string, std::string>& environment = {});
  ~HostProcess();
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  pid_t pid() const { return pid_; }
  std::string standardError() const;
  // Sends SIGTERM and waits at most `limit` for the process to end; returns its wait status.
  std::optional<int> stop(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Waits at most `limit` for the process to end by itself; returns its wait status.
  std::optional<int> waitForExit(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
  std::filesystem::path errorFile_;
  std::optional<int> status_;
};

// A fresh temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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
  // Viewable top-level windows whose _NET_WM_NAME (or WM_NAME) is exactly `title`.
  std::vector<Window> windowsTitled(const std::string& title) const;
  // Waits at most `limit` for a viewable window titled `title` that belongs to `pid`, when given.
  std::optional<Window> waitForWindow(const std::string& title, std::chrono::milliseconds limit,
                                      std::optional<pid_t> pid = std::nullopt) const;
  WindowGeometry geometry(Window window) const;
  std::optional<pid_t> windowPid(Window window) const;
  // Minimum and maximum sizes from WM_NORMAL_HINTS, when the window sets them.
  std::optional<std::pair<int, int>> minimumSize(Window window) const;
  std::optional<std::pair<int, int>> maximumSize(Window window) const;
  // The colour of one pixel of the window, as 0xRRGGBB.
  unsigned long pixel(Window window, int x, int y) const;
  // Asks the window to close, as a window manager does when the user clicks its close button.
  void requestClose(Window window) const;

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace tallyra::e2e
