// The real program under Xvfb on a session bus of its own: its menu bar as the desktop sees it,
// the own item activated from outside the process the way the desktop does, each activation
// running one manual check against a local feed and showing its box, and standard items acting
// without starting a check. Leaves screenshots of the window and its menu bar in the artefacts.
//
// Run through scripts/in-session.sh (a virtual display and a session bus); the program inherits
// both.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/host_process.hpp"
#include "support/local_server.hpp"

namespace tallyra::e2e {
namespace {

using namespace std::chrono_literals;

const std::string kBundleId = TALLYRA_BUNDLE_ID;
const std::string kActionsPath = applicationObjectPath(kBundleId);

// A feed on 127.0.0.1 that counts the requests it answers. Its version is older than any
// release, so a manual check shows the up-to-date box and the quiet check shows nothing.
class CountingFeed {
 public:
  CountingFeed()
      : server_([this](httplib::Server& server) {
          server.Get("/feed.json", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_content(R"({"version": "0.0.1"})", "application/json");
          });
        }) {}

  bool bound() const { return server_.port() > 0; }
  std::string url() const { return server_.url("/feed.json"); }
  int requests() const { return requests_.load(); }

 private:
  std::atomic<int> requests_{0};
  LocalServer server_;
};

ToolRun gdbus(const std::string& method, std::vector<std::string> args,
              const std::string& path = kActionsPath) {
  return callApplication(kBundleId, method, args, path);
}

bool activateAction(const std::string& name) {
  return tallyra::e2e::activateAction(kBundleId, name);
}

std::filesystem::path artefactPath(const std::string& name) {
  std::filesystem::create_directories(TALLYRA_ARTEFACT_DIR);
  return std::filesystem::path(TALLYRA_ARTEFACT_DIR) / name;
}

class MenuEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(feed_.bound()) << "no free port on 127.0.0.1";
    host_ = std::make_unique<HostProcess>(
        TALLYRA_PROGRAM, home_.path(),
        std::map<std::string, std::string>{{"TALLYRA_UPDATE_URL", feed_.url()}});
  }

  // The program is up once its own item's action is on the bus.
  bool waitUntilReady() {
    return waitUntil(
        [&] {
          ToolRun list = gdbus("org.gtk.Actions.List", {});
          return list.status == 0 && list.output.find("'check-updates'") != std::string::npos;
        },
        30s);
  }

  CountingFeed feed_;
  TempFolder home_;
  XServer x_;
  std::unique_ptr<HostProcess> host_;
};

TEST_F(MenuEndToEnd, TheOwnItemFromOutsideRunsOneManualCheckPerChoice) {
  ASSERT_TRUE(waitUntilReady()) << "the program never put its actions on the session bus; "
                                   "stderr:\n"
                                << host_->standardError();

  // The bar as the desktop reads it over D-Bus: the host's three submenus, the kinds with no
  // counterpart here left out.
  ToolRun menus =
      gdbus("org.gtk.Menus.Start", {"[0,1,2,3,4,5,6,7,8,9]"}, kActionsPath + "/menus/menubar");
  ASSERT_EQ(menus.status, 0) << menus.output;
  for (const char* expected : {"'Tallyra'", "'Правка'", "'Окно'", "'Проверить обновления…'",
                               "'app.check-updates'", "'app.quit'", "'app.select-all'"})
    EXPECT_NE(menus.output.find(expected), std::string::npos) << expected << " in " << menus.output;
  for (const char* absent : {"Services", "Hide", "Show All", "Help"})
    EXPECT_EQ(menus.output.find(absent), std::string::npos) << absent << " in " << menus.output;

  // Pictures of the window with its bar, closed and with the application menu open.
  auto window = x_.waitForWindow("Tallyra", 30s, *host_);
  ASSERT_TRUE(window) << host_->standardError();
  std::this_thread::sleep_for(1s);  // let the first frame reach the screen
  EXPECT_TRUE(x_.screenshot(artefactPath("menu_window.png")));
  WindowGeometry place = x_.geometry(*window);
  x_.click(place.x + 30, place.y + 12);
  std::this_thread::sleep_for(700ms);
  EXPECT_TRUE(x_.screenshot(artefactPath("menu_bar_open.png")));
  x_.pressKey("Escape");

  // The quiet check of start-up comes first, about five seconds in; it shows nothing.
  ASSERT_TRUE(waitUntil([&] { return feed_.requests() >= 1; }, 30s)) << "no quiet check";
  std::this_thread::sleep_for(1s);
  ASSERT_EQ(feed_.requests(), 1);
  EXPECT_TRUE(x_.windowsTitled("Обновление Tallyra").empty()) << "the quiet check speaks";

  // Two choices in quick succession: two checks, two requests, two boxes.
  ASSERT_TRUE(activateAction("check-updates"));
  ASSERT_TRUE(activateAction("check-updates"));
  EXPECT_TRUE(waitUntil([&] { return feed_.requests() >= 3; }, 30s)) << feed_.requests();
  EXPECT_TRUE(waitUntil([&] { return x_.windowsTitled("Обновление Tallyra").size() >= 2; }, 30s));
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(feed_.requests(), 3) << "one request per choice";
  EXPECT_EQ(x_.windowsTitled("Обновление Tallyra").size(), 2u);
  EXPECT_TRUE(x_.screenshot(artefactPath("menu_update_boxes.png")));

  // A standard item acts by itself and starts no check: About shows its panel, Quit ends the
  // program.
  ASSERT_TRUE(activateAction("about"));
  EXPECT_TRUE(waitUntil([&] { return !x_.windowsTitled("About Tallyra").empty(); }, 30s));
  ASSERT_TRUE(activateAction("quit"));
  std::optional<int> status = host_->waitForExit(30s);
  ASSERT_TRUE(status) << "Quit did not end the program";
  EXPECT_TRUE(endedWithSuccess(status)) << *status << "; stderr:\n" << host_->standardError();
  EXPECT_EQ(feed_.requests(), 3);
}

}  // namespace
}  // namespace tallyra::e2e
