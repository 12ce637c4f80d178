/*
 * Helps end-to-end tests run the real program: it spawns a host whose XDG folders live under a
 * temporary home and whose standard error goes to a file, polls conditions against deadlines, runs
 * tools such as gdbus, xdotool and import with a time limit while capturing their output, and
 * finds, measures and drives windows over a private Xlib connection. A HostProcess is reaped at
 * most once and keeps its wait status, so waitForExit, stop and the destructor agree on whether it
 * has ended. Every XServer registers its display in a process-wide set that a once-installed X
 * error handler consults.
 */
#include "host_process.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tallyra::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// The environment as a list of NAME=value texts, in the form posix_spawn takes.
class EnvironmentBlock {
 public:
  // All texts are stored before any pointer is taken, because growing texts_ could move the
  // strings and leave earlier pointers dangling; the trailing null ends the list.
  explicit EnvironmentBlock(const std::map<std::string, std::string>& variables) {
    for (const auto& [name, value] : variables) texts_.push_back(name + "=" + value);
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }
  char* const* get() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

// The pointers point into argv, so argv must outlive the spawn and stay unchanged; the last entry
// is the terminating null.
std::vector<char*> argumentVector(std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

// Checks done once more after the deadline, so a condition met during the last sleep still counts
// and a zero limit still checks once.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
               std::chrono::milliseconds step) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(step);
  }
  return done();
}

bool endedWithSuccess(const std::optional<int>& waitStatus) {
  return waitStatus && WIFEXITED(*waitStatus) && WEXITSTATUS(*waitStatus) == 0;
}

// Reads each process's name and parent from /proc, then keeps each process bearing WebKit's web
// process name whose chain of parents reaches host; with host 100, process 130 whose parent 120
// has parent 100 matches at the second step.
std::vector<pid_t> webProcessesOf(pid_t host) {
  std::map<pid_t, pid_t> parents;
  std::map<pid_t, std::string> names;
  DIR* proc = opendir("/proc");
  if (!proc) return {};
  while (dirent* entry = readdir(proc)) {
    char* end = nullptr;
    long pid = std::strtol(entry->d_name, &end, 10);
    if (*end != '\0' || pid <= 0) continue;
    std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("Name:\t", 0) == 0) names[pid] = line.substr(6);
      if (line.rfind("PPid:\t", 0) == 0) parents[pid] = std::stoi(line.substr(6));
    }
  }
  closedir(proc);
  std::vector<pid_t> found;
  for (const auto& [pid, name] : names) {
    if (name != "WebKitWebProces") continue;  // the kernel keeps 15 characters
    // A parent missing from the map reads as 0, which ends the walk as pid 1 does.
    for (pid_t up = parents[pid]; up > 1; up = parents[up]) {
      if (up == host) {
        found.push_back(pid);
        break;
      }
    }
  }
  return found;
}

// The text is searched before liveness is checked, so a line written just before the host exits
// still counts; an ended host stops the wait early.
bool waitForLine(HostProcess& host, const std::string& part, std::chrono::milliseconds limit) {
  bool found = false;
  waitUntil(
      [&] {
        found = host.standardError().find(part) != std::string::npos;
        return found || !host.running();
      },
      limit);
  return found;
}

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "tallyra-e2e-XXXXXX").string();
  // mkdtemp replaces the six X's in place and creates the folder.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

HostProcess::HostProcess(const std::string& program, const fs::path& home,
                         const std::map<std::string, std::string>& environment,
                         const std::vector<std::string>& arguments) {
  fs::create_directories(home / "data");
  fs::create_directories(home / "cache");
  fs::create_directories(home / "config");
  // The test's process id and this object's address keep two hosts on one home, as in the
  // second-launch test, from writing one file.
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
  env["XDG_CONFIG_HOME"] = (home / "config").string();
  // A default update URL on the loopback address keeps start-up checks local; a caller's own
  // value, applied last below, replaces it.
  env["TALLYRA_UPDATE_URL"] = "http://127.0.0.1:9/";
  // Proxy settings are dropped so that requests to local servers go straight to them.
  for (const char* proxy : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                            "ALL_PROXY", "no_proxy", "NO_PROXY"})
    env.erase(proxy);
  for (const auto& [name, value] : environment) env[name] = value;
  EnvironmentBlock envp(env);

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> argp = argumentVector(argv);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // posix_spawn does not search PATH, so program must be a path; on failure the constructor throws
  // and no destructor runs.
  int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argp.data(), envp.get());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + program);
}

// SIGTERM with ten seconds' grace, then SIGKILL and a blocking wait, so the child is always
// reaped.
HostProcess::~HostProcess() {
  if (!status_) stop(10s);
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

// Polls every 20 ms without blocking; once reaped, the status is kept and returned by every later
// call, since the id can no longer be waited for.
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

ToolRun runTool(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
  ToolRun run;
  int pipeEnds[2];
  // Close-on-exec keeps the read end out of the child; dup2 onto standard output makes a copy
  // without that flag.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  std::vector<std::string> args = argv;
  std::vector<char*> argp = argumentVector(args);
  pid_t pid = -1;
  // posix_spawnp searches PATH for argv[0]; the child inherits this process's environment and
  // standard error.
  int rc = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  // With the parent's write end closed just above, reading sees end of file once the child's
  // writers close; a failed spawn returns run untouched.
  if (rc != 0) {
    ::close(pipeEnds[0]);
    return run;
  }

  // Read the output while the program runs, so that a full pipe never holds it up.
  const auto deadline = Clock::now() + limit;
  bool open = true;
  while (open && Clock::now() < deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd entry{pipeEnds[0], POLLIN, 0};
    // duration_cast rounds down, so a remaining half millisecond would become a zero timeout; at
    // least 1 ms is waited.
    int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 1)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[4096];
    ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n > 0)
      run.output.append(buffer, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR)
      open = false;
  }
  ::close(pipeEnds[0]);

  // Reaping gets what is left of the same deadline, checked every 10 ms, and waitpid writes the
  // status straight into run.status.
  run.finished = waitUntil(
      [&] { return ::waitpid(pid, &run.status, WNOHANG) == pid; },
      std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()),
               std::chrono::milliseconds(0)),
      std::chrono::milliseconds(10));
  if (!run.finished) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    run.status = -1;
  }
  return run;
}

// Turns a dotted id into an object path: "a.b.C" gives "/a/b/C".
std::string applicationObjectPath(const std::string& bundleId) {
  std::string path = "/";
  path += bundleId;
  std::replace(path.begin(), path.end(), '.', '/');
  return path;
}

ToolRun callApplication(const std::string& bundleId, const std::string& method,
                        const std::vector<std::string>& args, const std::string& path) {
  // gdbus waits at most five seconds for a reply; an empty path means the application's own object
  // path.
  std::vector<std::string> command = {"gdbus",
                                      "call",
                                      "--session",
                                      "--timeout",
                                      "5",
                                      "--dest",
                                      bundleId,
                                      "--object-path",
                                      path.empty() ? applicationObjectPath(bundleId) : path,
                                      "--method",
                                      method};
  command.insert(command.end(), args.begin(), args.end());
  return runTool(command);
}

bool activateAction(const std::string& bundleId, const std::string& action) {
  // Activate takes the action name, an array of parameters and a dictionary of platform data; both
  // are sent empty.
  return callApplication(bundleId, "org.gtk.Actions.Activate", {action, "[]", "{}"}).succeeded();
}

namespace {

// Windows come and go while a test looks at them: a box closes between listing the window tree
// and reading a window's name. Xlib's default answer to the error that follows is to end the
// process, so errors on the tests' own connections are ignored (the call that failed reports
// nothing found); errors on any other connection, such as the toolkit's in a host that runs the
// checks itself, go to the handler that was there before.
std::mutex testDisplaysMutex;
std::set<Display*> testDisplays;
XErrorHandler previousErrorHandler = nullptr;

// Returning 0 drops the error; the lock is released before the previous handler runs.
int onXError(Display* display, XErrorEvent* error) {
  {
    std::lock_guard<std::mutex> lock(testDisplaysMutex);
    if (testDisplays.count(display)) return 0;
  }
  return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

}  // namespace

XServer::XServer() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) throw std::runtime_error("cannot open the X display");
  {
    std::lock_guard<std::mutex> lock(testDisplaysMutex);
    testDisplays.insert(display_);
  }
  static std::once_flag installed;
  // Installed once for the process and kept after the last XServer closes.
  std::call_once(installed, [] { previousErrorHandler = XSetErrorHandler(onXError); });
}

XServer::~XServer() {
  {
    std::lock_guard<std::mutex> lock(testDisplaysMutex);
    // The display leaves the set before closing, so a later connection at the same address is not
    // mistaken for it.
    testDisplays.erase(display_);
  }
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
  // Prefers the UTF-8 _NET_WM_NAME and falls back to WM_NAME; a window with neither has an empty
  // title.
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

// Walks the whole tree depth first from window, itself included, keeping each viewable window
// whose title matches exactly.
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
  // XSync sends queued requests and waits for the server, so the tree read next reflects them.
  XSync(display_, False);
  collect(display_, DefaultRootWindow(display_), title, found);
  return found;
}

std::vector<Window> XServer::clientWindows() const {
  std::vector<Window> shown;
  ::Window root = DefaultRootWindow(display_), parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  XSync(display_, False);
  if (XQueryTree(display_, root, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, children[i], &attributes) ||
          attributes.map_state != IsViewable)
        continue;
      XClassHint hint{};
      if (!XGetClassHint(display_, children[i], &hint)) continue;
      bool named = (hint.res_name && *hint.res_name) || (hint.res_class && *hint.res_class);
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
      if (named) shown.push_back(children[i]);
    }
    if (children) XFree(children);
  }
  return shown;
}

// Matching _NET_WM_PID to the host's id keeps a same-titled window of another process from being
// taken; once the host has ended, the wait stops with nothing found.
std::optional<Window> XServer::waitForWindow(const std::string& title,
                                             std::chrono::milliseconds limit,
                                             HostProcess& host) const {
  std::optional<Window> found;
  waitUntil(
      [&] {
        for (Window window : windowsTitled(title))
          if (windowPid(window) == host.pid()) {
            found = window;
            return true;
          }
        return !host.running();
      },
      limit);
  return found;
}

// Takes the first titled window not in known, such as a box opened after the set was taken; it
// never stops early.
std::optional<Window> XServer::waitForWindow(const std::string& title,
                                             std::chrono::milliseconds limit,
                                             const std::set<Window>& known) const {
  std::optional<Window> found;
  waitUntil(
      [&] {
        for (Window window : windowsTitled(title))
          if (!known.count(window)) {
            found = window;
            return true;
          }
        return false;
      },
      limit);
  return found;
}

WindowGeometry XServer::geometry(Window window) const {
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, window, &attributes);
  int x = 0, y = 0;
  Window child;
  // Translating the window's origin to the root gives its position on screen; the size is the
  // window's own, without any frame.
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
  // Xlib hands back format-32 properties as an array of long, hence the read through unsigned
  // long.
  pid_t pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  XFree(data);
  return pid;
}

std::optional<Window> XServer::transientFor(Window window) const {
  ::Window owner = 0;
  if (!XGetTransientForHint(display_, window, &owner)) return std::nullopt;
  return owner;
}

std::vector<std::string> XServer::states(Window window) const {
  Atom property = XInternAtom(display_, "_NET_WM_STATE", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<std::string> names;
  if (XGetWindowProperty(display_, window, property, 0, 64, False, XA_ATOM, &type, &format, &count,
                         &after, &data) != Success ||
      !data)
    return names;
  const Atom* atoms = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; i < count; ++i) {
    if (char* name = XGetAtomName(display_, atoms[i])) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  XFree(data);
  return names;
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
  // The pixel is read at the window's screen position plus (x, y); a failed read gives 0, which
  // callers treat like unpainted black.
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), place.x + x, place.y + y, 1, 1,
                            AllPlanes, ZPixmap);
  if (!image) return 0;
  unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return value;
}

void XServer::requestClose(Window window) const {
  // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, as a window manager sends for its
  // close button.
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

namespace {

// Each xdotool step ends at once when all is well; the bound is for an X server that hangs.
constexpr std::chrono::milliseconds kInputLimit = 10s;

}  // namespace

bool XServer::pressKey(Window window, const std::string& key) const {
  const bool focused =
      runTool({"xdotool", "windowfocus", "--sync", std::to_string(window)}, kInputLimit)
          .succeeded();
  // The key is pressed first, so it goes out even when focusing failed; the result is true only
  // when both worked.
  return pressKey(key) && focused;
}

bool XServer::pressKey(const std::string& key) const {
  return runTool({"xdotool", "key", "--clearmodifiers", key}, kInputLimit).succeeded();
}

bool XServer::typeLine(Window window, const std::string& text) const {
  // xdotool's "type" takes every remaining argument as text, so Return is a command of its own.
  const bool typed =
      runTool({"xdotool", "windowfocus", std::to_string(window), "type", "--delay", "20", text},
              kInputLimit)
          .succeeded();
  // Return is pressed even when typing failed; this focus has no --sync, and the text goes at 20
  // ms per key.
  return pressKey("Return") && typed;
}

bool XServer::click(int x, int y, int button) const {
  return runTool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click",
                  std::to_string(button)},
                 kInputLimit)
      .succeeded();
}

bool XServer::screenshot(const std::filesystem::path& path) const {
  // import grabs the whole root window and picks the image format from the file's extension.
  return runTool({"import", "-window", "root", path.string()}).succeeded();
}

}  // namespace tallyra::e2e
