// The real program under Xvfb on a session bus of its own: its menu bar as the desktop sees it,
// the own item activated from outside the process the way the desktop does, each activation
// running one manual check against a local feed and showing its box, and standard items acting
// without starting a check. Leaves screenshots of the window and its menu bar in the artefacts.
//
// Run inside `xvfb-run -a dbus-run-session -- ...`; the program inherits both.

#include <glib.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kBundleId = TALLYRA_BUNDLE_ID;
const std::string kActionsPath = "/" + [] {
  std::string path = TALLYRA_BUNDLE_ID;
  for (char& c : path)
    if (c == '.') c = '/';
  return path;
}();

// A feed on 127.0.0.1 that counts the requests it answers. Its version is older than any
// release, so a manual check shows the up-to-date box and the quiet check shows nothing.
class CountingFeed {
 public:
  CountingFeed() {
    server_.Get("/feed.json", [this](const httplib::Request&, httplib::Response& response) {
      ++requests_;
      response.set_content(R"({"version": "0.0.1"})", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~CountingFeed() {
    server_.stop();
    thread_.join();
  }

  bool bound() const { return port_ > 0; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/feed.json"; }
  int requests() const { return requests_.load(); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> requests_{0};
};

struct Output {
  bool ran = false;
  int status = -1;
  std::string out;
};

// Runs a helper program (gdbus, xdotool, import) and waits for it. Each is bounded on its own:
// gdbus by its --timeout, the others finish at once.
Output run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  Output result;
  char* out = nullptr;
  GError* error = nullptr;
  result.ran = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                            &out, nullptr, &result.status, &error);
  if (out) result.out = out;
  g_free(out);
  g_clear_error(&error);
  return result;
}

bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return done();
}

Output gdbus(const std::string& method, std::vector<std::string> args,
             const std::string& path = kActionsPath) {
  std::vector<std::string> command = {"gdbus", "call",     "--session", "--timeout",
                                      "5",     "--dest",   kBundleId,   "--object-path",
                                      path,    "--method", method};
  command.insert(command.end(), args.begin(), args.end());
  return run(command);
}

// Activates an application action from outside, as the desktop does.
bool activateAction(const std::string& name) {
  Output result = gdbus("org.gtk.Actions.Activate", {name, "[]", "{}"});
  return result.ran && result.status == 0;
}

std::vector<std::string> visibleWindows(const std::string& namePattern) {
  Output result = run({"xdotool", "search", "--onlyvisible", "--name", namePattern});
  std::vector<std::string> ids;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) ids.push_back(line);
  return ids;
}

std::string artefactPath(const std::string& name) {
  std::filesystem::create_directories(TALLYRA_ARTEFACT_DIR);
  return std::string(TALLYRA_ARTEFACT_DIR) + "/" + name;
}

class MenuEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(feed_.bound()) << "no free port on 127.0.0.1";
    GError* error = nullptr;
    char* dir = g_dir_make_tmp("tallyra-menu-e2e-XXXXXX", &error);
    ASSERT_NE(dir, nullptr) << error->message;
    home_ = dir;
    g_free(dir);

    char** env = g_get_environ();
    env = g_environ_setenv(env, "TALLYRA_UPDATE_URL", feed_.url().c_str(), TRUE);
    env = g_environ_setenv(env, "XDG_DATA_HOME", (home_ + "/data").c_str(), TRUE);
    env = g_environ_setenv(env, "XDG_CACHE_HOME", (home_ + "/cache").c_str(), TRUE);
    env = g_environ_setenv(env, "XDG_CONFIG_HOME", (home_ + "/config").c_str(), TRUE);
    char* argv[] = {const_cast<char*>(TALLYRA_PROGRAM), nullptr};
    bool spawned = g_spawn_async(nullptr, argv, env, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
                                 &pid_, &error);
    g_strfreev(env);
    ASSERT_TRUE(spawned) << error->message;
  }

  void TearDown() override {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGTERM);
      if (!waitForExit(10s)) {
        kill(pid_, SIGKILL);
        waitForExit(10s);
      }
    }
    std::error_code ignored;
    if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
  }

  // True once the program has ended; its exit status is kept.
  bool waitForExit(std::chrono::seconds limit) {
    return waitFor(
        [&] {
          if (exited_) return true;
          int status = 0;
          if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
          exited_ = true;
          exitStatus_ = status;
          return true;
        },
        limit);
  }

  // The program is up once its own item's action is on the bus.
  bool waitUntilReady() {
    return waitFor(
        [&] {
          Output list = gdbus("org.gtk.Actions.List", {});
          return list.status == 0 && list.out.find("'check-updates'") != std::string::npos;
        },
        30s);
  }

  CountingFeed feed_;
  std::string home_;
  GPid pid_ = 0;
  bool exited_ = false;
  int exitStatus_ = 0;
};

TEST_F(MenuEndToEnd, TheOwnItemFromOutsideRunsOneManualCheckPerChoice) {
  ASSERT_TRUE(waitUntilReady()) << "the program never put its actions on the session bus";

  // The bar as the desktop reads it over D-Bus: the host's three submenus, the kinds with no
  // counterpart here left out.
  Output menus =
      gdbus("org.gtk.Menus.Start", {"[0,1,2,3,4,5,6,7,8,9]"}, kActionsPath + "/menus/menubar");
  ASSERT_EQ(menus.status, 0) << menus.out;
  for (const char* expected : {"'Tallyra'", "'Правка'", "'Окно'", "'Проверить обновления…'",
                               "'app.check-updates'", "'app.quit'", "'app.select-all'"})
    EXPECT_NE(menus.out.find(expected), std::string::npos) << expected << " in " << menus.out;
  for (const char* absent : {"Services", "Hide", "Show All", "Help"})
    EXPECT_EQ(menus.out.find(absent), std::string::npos) << absent << " in " << menus.out;

  // Pictures of the window with its bar, closed and with the application menu open.
  std::vector<std::string> windows;
  ASSERT_TRUE(waitFor([&] { return !(windows = visibleWindows("^Tallyra$")).empty(); }, 30s));
  std::this_thread::sleep_for(1s);  // let the first frame reach the screen
  EXPECT_EQ(run({"import", "-window", "root", artefactPath("menu_window.png")}).status, 0);
  Output geometry = run({"xdotool", "getwindowgeometry", "--shell", windows.front()});
  int x = 0, y = 0;
  std::istringstream fields(geometry.out);
  for (std::string line; std::getline(fields, line);) {
    if (line.rfind("X=", 0) == 0) x = std::stoi(line.substr(2));
    if (line.rfind("Y=", 0) == 0) y = std::stoi(line.substr(2));
  }
  run({"xdotool", "mousemove", std::to_string(x + 30), std::to_string(y + 12), "click", "1"});
  std::this_thread::sleep_for(700ms);
  EXPECT_EQ(run({"import", "-window", "root", artefactPath("menu_bar_open.png")}).status, 0);
  run({"xdotool", "key", "Escape"});

  // The quiet check of start-up comes first, about five seconds in; it shows nothing.
  ASSERT_TRUE(waitFor([&] { return feed_.requests() >= 1; }, 30s)) << "no quiet check";
  std::this_thread::sleep_for(1s);
  ASSERT_EQ(feed_.requests(), 1);
  EXPECT_TRUE(visibleWindows("^Обновление Tallyra$").empty()) << "the quiet check speaks";

  // Two choices in quick succession: two checks, two requests, two boxes.
  ASSERT_TRUE(activateAction("check-updates"));
  ASSERT_TRUE(activateAction("check-updates"));
  EXPECT_TRUE(waitFor([&] { return feed_.requests() >= 3; }, 30s)) << feed_.requests();
  EXPECT_TRUE(waitFor([&] { return visibleWindows("^Обновление Tallyra$").size() >= 2; }, 30s));
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(feed_.requests(), 3) << "one request per choice";
  EXPECT_EQ(visibleWindows("^Обновление Tallyra$").size(), 2u);
  EXPECT_EQ(run({"import", "-window", "root", artefactPath("menu_update_boxes.png")}).status, 0);

  // A standard item acts by itself and starts no check: About shows its panel, Quit ends the
  // program.
  ASSERT_TRUE(activateAction("about"));
  EXPECT_TRUE(waitFor([&] { return !visibleWindows("^About Tallyra$").empty(); }, 30s));
  ASSERT_TRUE(activateAction("quit"));
  ASSERT_TRUE(waitForExit(30s)) << "Quit did not end the program";
  EXPECT_TRUE(WIFEXITED(exitStatus_) && WEXITSTATUS(exitStatus_) == 0) << exitStatus_;
  EXPECT_EQ(feed_.requests(), 3);
}

}  // namespace
