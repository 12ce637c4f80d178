#include "host_process.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tallyra::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "tallyra-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

HostProcess::HostProcess(const std::string& program, const fs::path& home,
                         const std::map<std::string, std::string>& environment) {
  fs::create_directories(home / "data");
  fs::create_directories(home / "cache");
  errorFile_ = home / ("stderr-" + std::to_string(::getpid()) + "-" +
                       std::to_string(reinterpret_cast<uintptr_t>(this)) + ".txt");

  std::map<std::string, std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    std::string text(*entry);
    size_t eq = text.find('=');
    if (eq != std::string::npos) env[text.substr(0, eq)] = text.substr(eq + 1);
  }
  env["XDG_DATA_HOME"] = (home / "data").string();
  env["XDG_CACHE_HOME"] = (home / "cache").string();
  env.erase("TALLYRA_UPDATE_URL");
  for (const auto& [name, value] : environment) env[name] = value;

  std::vector<std::string> envText;
  for (const auto& [name, value] : env) envText.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& text : envText) envp.push_back(text.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string programCopy = program;
  char* argv[] = {programCopy.data(), nullptr};
  int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + program);
}

HostProcess::~HostProcess() {
  if (!status_) stop(5s);
  if (!status_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

std::string HostProcess::standardError() const {
  std::ifstream in(errorFile_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<int> HostProcess::waitForExit(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!status_) {
    int status = 0;
    pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      status_ = status;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(20ms);
  }
  return status_;
}

std::optional<int> HostProcess::stop(std::chrono::milliseconds limit) {
  if (!status_) ::kill(pid_, SIGTERM);
  return waitForExit(limit);
}

XServer::XServer() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) throw std::runtime_error("cannot open the X display");
}

XServer::~XServer() {
  XCloseDisplay(display_);
}

int XServer::screenWidth() const {
  return DisplayWidth(display_, DefaultScreen(display_));
}
int XServer::screenHeight() const {
  return DisplayHeight(display_, DefaultScreen(display_));
}

namespace {

std::string windowTitle(Display* display, Window window) {
  Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

void collect(Display* display, Window window, const std::string& title, std::vector<Window>& out) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
      windowTitle(display, window) == title)
    out.push_back(window);
  Window root, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i) collect(display, children[i], title, out);
    if (children) XFree(children);
  }
}

}  // namespace

std::vector<Window> XServer::windowsTitled(const std::string& title) const {
  std::vector<Window> found;
  XSync(display_, False);
  collect(display_, DefaultRootWindow(display_), title, found);
  return found;
}

std::optional<Window> XServer::waitForWindow(const std::string& title,
                                             std::chrono::milliseconds limit,
                                             std::optional<pid_t> pid) const {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    for (Window window : windowsTitled(title))
      if (!pid || windowPid(window) == pid) return window;
    std::this_thread::sleep_for(100ms);
  }
  return std::nullopt;
}

WindowGeometry XServer::geometry(Window window) const {
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, window, &attributes);
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

std::optional<pid_t> XServer::windowPid(Window window) const {
  Atom atom = XInternAtom(display_, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) != Success ||
      !data)
    return std::nullopt;
  pid_t pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  XFree(data);
  return pid;
}

std::optional<std::pair<int, int>> XServer::minimumSize(Window window) const {
  XSizeHints hints;
  long supplied = 0;
  if (!XGetWMNormalHints(display_, window, &hints, &supplied) || !(hints.flags & PMinSize))
    return std::nullopt;
  return std::pair{hints.min_width, hints.min_height};
}

std::optional<std::pair<int, int>> XServer::maximumSize(Window window) const {
  XSizeHints hints;
  long supplied = 0;
  if (!XGetWMNormalHints(display_, window, &hints, &supplied) || !(hints.flags & PMaxSize))
    return std::nullopt;
  return std::pair{hints.max_width, hints.max_height};
}

unsigned long XServer::pixel(Window window, int x, int y) const {
  // Read from the screen, as a screenshot does: windows drawn with OpenGL read back black.
  WindowGeometry place = geometry(window);
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), place.x + x, place.y + y, 1, 1,
                            AllPlanes, ZPixmap);
  if (!image) return 0;
  unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return value;
}

void XServer::requestClose(Window window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

}  // namespace tallyra::e2e
