/*
 * Runs a host program under the test's X display with data, cache and configuration folders of its
 * own, finds its window by walking the X window tree, types the port of a local report server into
 * it through xdotool, and asks it to close the way a window manager does. ReportServer's handler
 * runs on its own listening thread and hands reports to takeReport through a deque guarded by a
 * mutex and a condition variable. HostRun caches the exit status once the child is reaped, so
 * running(), the waits and the destructor all read the same end. The expected order is
 * waitForWindow, collectReport, then closeAndWait.
 */
#include "app_origin_harness.hpp"

// httplib before Xlib: Xlib's macros (Success, None, …) would break httplib's declarations.
#include <httplib.h>
// clang-format off
#include <X11/Xlib.h>
// clang-format on
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

// The test's own environment, copied so that children inherit the display, the session bus and
// PATH.
extern char** environ;

namespace tallyra::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Runs a program with the given environment and returns its id.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // The char pointers borrow from `argv` and `env`, which outlive the posix_spawnp call; both
  // arrays must end with a null pointer.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp searches PATH, so helpers such as xdotool can be named without a path; it reports
  // failure by returning an error number.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0)
    throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

std::vector<std::string> currentEnvironment() {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
  return env;
}

// Waits for a helper program (bounded) and tells whether it succeeded.
bool runHelper(const std::vector<std::string>& argv, milliseconds timeout) {
  pid_t pid = spawn(argv, currentEnvironment());
  const auto deadline = Clock::now() + timeout;
  int status = 0;
  // waitpid with WNOHANG returns 0 while the child runs, so this polls every 20 ms; on timeout the
  // child is killed and then reaped so no zombie is left.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(milliseconds(20));
  }
  // A helper ended by a signal, or one that exited non-zero, counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

DisplayPtr openDisplay() {
  DisplayPtr display(XOpenDisplay(nullptr));
  if (!display) throw std::runtime_error("cannot open the X display");
  return display;
}

// Depth-first search of the window tree for a viewable window with this title.
std::optional<Window> findWindow(Display* display, Window parent, const std::string& title) {
  Window root = 0;
  Window parentOut = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    // A match needs the exact WM_NAME title and a viewable map state; when a window does not
    // match, its own children are still searched.
    if (XFetchName(display, children[i], &name) && name) {
      if (title == name && XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable)
        found = children[i];
      XFree(name);
    }
    if (!found) found = findWindow(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

ReportServer::ReportServer() : server_(std::make_unique<httplib::Server>()) {
  // The page's origin is the app origin, so the answer must allow it to read the reply.
  server_->Post("/report", [this](const httplib::Request& request, httplib::Response& response) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      reports_.push_back(request.body);
    }
    arrived_.notify_all();
    response.set_header("Access-Control-Allow-Origin", "*");
    response.set_content("ok", "text/plain");
  });
  // Binding here, before the listening thread starts, means port() is known once the constructor
  // returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind a port on 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
}

ReportServer::~ReportServer() {
  // stop() must come before join(), or listen_after_bind never returns and the join blocks.
  server_->stop();
  thread_.join();
}

std::optional<std::string> ReportServer::takeReport(milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate also covers a report that arrived before this call and spurious wake-ups.
  if (!arrived_.wait_for(lock, timeout, [this] { return !reports_.empty(); })) return std::nullopt;
  std::string report = std::move(reports_.front());
  reports_.pop_front();
  return report;
}

TempHome::TempHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tallyra-e2e-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, which is why it gets the string's own buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
}

TempHome::~TempHome() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

HostRun::HostRun(const std::string& program, const TempHome& home) {
  std::vector<std::string> env;
  for (const std::string& entry : currentEnvironment()) {
    // The name is the text before the first '='; an entry without '=' is compared whole.
    const std::string name = entry.substr(0, entry.find('='));
    // The run's folders are its own, and the page's requests to 127.0.0.1 must not go through
    // a proxy of the machine.
    if (name == "XDG_DATA_HOME" || name == "XDG_CACHE_HOME" || name == "XDG_CONFIG_HOME" ||
        name == "http_proxy" || name == "HTTP_PROXY" || name == "https_proxy" ||
        name == "HTTPS_PROXY" || name == "all_proxy" || name == "ALL_PROXY" || name == "no_proxy" ||
        name == "NO_PROXY")
      continue;
    env.push_back(entry);
  }
  // Only the paths are set; the host makes the folders under the temporary root itself.
  env.push_back("XDG_DATA_HOME=" + (home.root() / "data").string());
  env.push_back("XDG_CACHE_HOME=" + (home.root() / "cache").string());
  env.push_back("XDG_CONFIG_HOME=" + (home.root() / "config").string());
  pid_ = spawn({program}, env);
}

HostRun::~HostRun() {
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool HostRun::running() {
  // A reaped child cannot be waited for again, so the cached status is the only record of its end.
  if (exitStatus_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  exitStatus_ = status;
  return false;
}

std::optional<unsigned long> HostRun::waitForWindow(const std::string& title,
                                                    milliseconds timeout) {
  DisplayPtr display = openDisplay();
  const auto deadline = Clock::now() + timeout;
  // The loop gives up early once the host has ended, rather than waiting out the whole timeout.
  while (Clock::now() < deadline && running()) {
    if (auto window = findWindow(display.get(), DefaultRootWindow(display.get()), title))
      return *window;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return std::nullopt;
}

void HostRun::typeLine(unsigned long window, const std::string& text) {
  const std::string id = std::to_string(window);
  // xdotool's "type" takes every remaining argument as text, so Return is a command of its own.
  runHelper({"xdotool", "windowfocus", id, "type", "--delay", "20", text}, milliseconds(10000));
  // Each xdotool call is bounded to 10 seconds.
  runHelper({"xdotool", "key", "Return"}, milliseconds(10000));
}

bool HostRun::closeAndWait(unsigned long window, milliseconds timeout) {
  {
    // The display is closed at the end of this block, so it is not held open during the wait
    // below.
    DisplayPtr display = openDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // XFlush pushes the request out before the display connection closes.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
    XFlush(display.get());
  }
  const auto deadline = Clock::now() + timeout;
  while (running()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(milliseconds(50));
  }
  // Only a normal exit with status 0 counts; a signal or a non-zero status gives false.
  return WIFEXITED(*exitStatus_) && WEXITSTATUS(*exitStatus_) == 0;
}

std::optional<std::string> HostRun::collectReport(ReportServer& server, unsigned long window,
                                                  milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline && running()) {
    typeLine(window, std::to_string(server.port()));
    // Each round retypes the port and then waits 3 seconds for a report, so a 60-second timeout
    // allows at most about 20 rounds, fewer when the typing itself is slow.
    if (auto report = server.takeReport(milliseconds(3000))) return report;
  }
  return std::nullopt;
}

}  // namespace tallyra::e2e
