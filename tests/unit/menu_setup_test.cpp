// The setup hook and the menu-event hook against a recording menu service: the exact bar, the
// first failure stopping everything after it, and which menu events start a check.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menu.hpp"
#include "menu_fakes.hpp"

namespace tallyra {
namespace {

using shell::AboutPanelOptions;
using shell::MenuBarRef;
using shell::MenuItemRef;
using shell::StandardItemKind;
using shell::SubmenuRef;

// Records every operation and the objects it made; operation number `failAt` (from 1) fails.
class RecordingMenuService final : public shell::MenuService {
 public:
  // The stock bar, with id "stock", is installed before any setup runs, so tests can tell whether
  // setup replaced it. It is never passed to keep(), so everythingMadeIsReleased() ignores it, and
  // stockBar holds it only weakly so its release can be observed.
  explicit RecordingMenuService(int failAt = 0) : failAt_(failAt) {
    auto stock = std::make_shared<shell::MenuBar>();
    stock->id = "stock";
    installed = stock;
    stockBar = stock;
  }

  Result<MenuItemRef> createOwnItem(std::string id, std::string title, bool enabled,
                                    std::optional<shell::Shortcut> shortcut) override {
    // step() counts and logs the operation before it decides whether to fail, so the failing
    // operation still shows in log and in operations.
    if (auto failure = step("own " + id)) return *failure;
    auto item = std::make_shared<shell::MenuItem>();
    item->id = std::move(id);
    item->title = std::move(title);
    item->enabled = enabled;
    item->shortcut = std::move(shortcut);
    return keep(MenuItemRef(item));
  }

  Result<MenuItemRef> createStandardItem(StandardItemKind kind,
                                         std::optional<AboutPanelOptions> about) override {
    if (auto failure = step(std::string(shell::standardItemKindName(kind)))) return *failure;
    auto item = std::make_shared<shell::MenuItem>();
    // operations has already been incremented by step(), so the id carries this operation's number
    // from 1. For example, "generated-2" is made by the second call.
    item->id = "generated-" + std::to_string(operations);
    item->kind = kind;
    item->title = std::string(shell::standardItemKindName(kind));
    item->about = std::move(about);
    return keep(MenuItemRef(item));
  }

  Result<SubmenuRef> createSubmenu(std::string title, std::vector<MenuItemRef> items) override {
    if (auto failure = step("submenu " + title)) return *failure;
    auto submenu = std::make_shared<shell::Submenu>();
    submenu->id = "generated-" + std::to_string(operations);
    submenu->title = std::move(title);
    submenu->items = std::move(items);
    return keep(SubmenuRef(submenu));
  }

  Result<MenuBarRef> createBar(std::vector<SubmenuRef> submenus) override {
    if (auto failure = step("bar")) return *failure;
    auto bar = std::make_shared<shell::MenuBar>();
    bar->id = "generated-" + std::to_string(operations);
    bar->submenus = std::move(submenus);
    return keep(MenuBarRef(bar));
  }

  Result<MenuBarRef> installApplicationBar(MenuBarRef bar) override {
    if (auto failure = step("install")) return *failure;
    // The previously installed bar is handed back to the caller. Once it is no longer installed,
    // the service keeps no reference to it.
    return std::exchange(installed, std::move(bar));
  }

  // This holds only when every item, submenu and bar made through keep() has lost its last owner.
  // It says nothing about the stock bar.
  bool everythingMadeIsReleased() const {
    for (const auto& made : made_)
      if (!made.expired()) return false;
    return true;
  }

  // This is the number of operations attempted, including a failing one. The failure test compares
  // it with failAt to prove that nothing ran after the failure.
  int operations = 0;
  std::vector<std::string> log;
  MenuBarRef installed;
  std::weak_ptr<const shell::MenuBar> stockBar;

 private:
  // With failAt_ 0 no operation fails, because counting starts at 1. The error text carries the
  // operation's number, which the failure test searches for.
  std::optional<Error> step(std::string what) {
    ++operations;
    log.push_back(std::move(what));
    if (operations == failAt_) return Error{"injected failure #" + std::to_string(operations)};
    return std::nullopt;
  }

  // A weak reference is recorded as weak_ptr<const void>, so items, submenus and bars share one
  // list without being kept alive by it. The strong pointer is returned unchanged.
  template <class T>
  std::shared_ptr<const T> keep(std::shared_ptr<const T> made) {
    made_.push_back(made);
    return made;
  }

  int failAt_;
  std::vector<std::weak_ptr<const void>> made_;
};

// Counts start-up threads; records what each was handed and whether the bar was in place.
struct CountingStarter {
  explicit CountingStarter(RecordingMenuService& s) : service(&s) {}

  RecordingMenuService* service;
  int starts = 0;
  const ShellConfig* handedConfig = nullptr;
  bool barWasInstalled = false;
  std::optional<Error> failWith;

  // The lambda captures this, so the CountingStarter must outlive every call to the starter it
  // returns.
  menu_detail::StartupThreadStarter starter() {
    return [this](shell::AppHandle app) -> Status {
      ++starts;
      // The config's address is stored, not a copy, so the test can check that the thread got the
      // application's own handle by identity.
      handedConfig = &app.config();
      // This is true only if, at the moment the thread is started, some bar other than the stock
      // one is installed.
      barWasInstalled = service->installed && service->installed->id != "stock";
      // When failWith is set, the starter returns it to stand for the system refusing the thread.
      if (failWith) return *failWith;
      return {};
    };
  }
};

// One line per entry, so a whole submenu compares as one list.
std::string describe(const shell::MenuItem& item) {
  // Own items are told apart by id and standard items by kind name, so *item.kind is dereferenced
  // only for items that are not own.
  if (item.isOwn()) return "own " + item.id;
  return std::string(shell::standardItemKindName(*item.kind));
}

std::vector<std::string> describe(const shell::Submenu& submenu) {
  std::vector<std::string> lines;
  for (const MenuItemRef& item : submenu.items) lines.push_back(describe(*item));
  return lines;
}

size_t codePoints(const std::string& text) {
  size_t count = 0;
  // Bytes of the form 10xxxxxx are UTF-8 continuation bytes, so every other byte starts a code
  // point. For example, the three-byte ellipsis counts once.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// These are the expected entries of each submenu in order, in the form describe() produces.
const std::vector<std::string> kApplicationMenu = {
    "About", "Separator",   "own check-updates", "Separator", "Services", "Separator",
    "Hide",  "Hide Others", "Show All",          "Separator", "Quit"};
const std::vector<std::string> kEditMenu = {"Undo", "Redo",  "Separator", "Cut",
                                            "Copy", "Paste", "Select All"};
const std::vector<std::string> kWindowMenu = {"Minimize", "Zoom", "Separator", "Toggle Full Screen",
                                              "Close Window"};

// Every operation of a successful setup, in order: 28 in all.
std::vector<std::string> expectedOperations() {
  // The own item is created first, before any standard item. Then the rest of the application menu
  // follows in order, and each submenu is created right after its items. The count is 11 + 1 + 7 +
  // 1 + 5 + 1 + bar + install = 28.
  std::vector<std::string> ops = {"own check-updates"};
  for (const std::string& entry : kApplicationMenu)
    if (entry != "own check-updates") ops.push_back(entry);
  ops.push_back("submenu Tallyra");
  ops.insert(ops.end(), kEditMenu.begin(), kEditMenu.end());
  ops.push_back("submenu Правка");
  ops.insert(ops.end(), kWindowMenu.begin(), kWindowMenu.end());
  ops.push_back("submenu Окно");
  ops.push_back("bar");
  ops.push_back("install");
  return ops;
}

TEST(MenuSetup, InstallsTheExactBarThenStartsOneStartupThread) {
  RecordingMenuService service;
  testing::FakeApplication app(service);
  CountingStarter counter(service);

  // The injected starter stands in for the real start-up thread, so its calls and its timing can
  // be counted.
  Status status = menu_detail::setupAppWith(app, counter.starter());

  ASSERT_TRUE(status.ok()) << status.error().describe();
  EXPECT_EQ(service.log, expectedOperations());

  ASSERT_TRUE(service.installed);
  const shell::MenuBar& bar = *service.installed;
  ASSERT_EQ(bar.submenus.size(), 3u) << "three submenus and no help menu";
  EXPECT_EQ(bar.submenus[0]->title, "Tallyra");
  EXPECT_EQ(bar.submenus[1]->title, "Правка");
  EXPECT_EQ(bar.submenus[2]->title, "Окно");
  EXPECT_EQ(describe(*bar.submenus[0]), kApplicationMenu);
  EXPECT_EQ(describe(*bar.submenus[1]), kEditMenu);
  EXPECT_EQ(describe(*bar.submenus[2]), kWindowMenu);

  // Index 2 is where kApplicationMenu places "own check-updates".
  const shell::MenuItem& own = *bar.submenus[0]->items[2];
  EXPECT_EQ(own.id, "check-updates");
  EXPECT_EQ(own.title, "Проверить обновления…");
  // The title has 21 code points in 42 bytes, so every code point takes more than one byte. That
  // rules out three ASCII dots in place of the ellipsis.
  EXPECT_EQ(codePoints(own.title), 21u);
  EXPECT_EQ(own.title.size(), 42u);
  EXPECT_EQ(own.title.substr(own.title.size() - 3), "\xE2\x80\xA6") << "one U+2026, not dots";
  EXPECT_TRUE(own.enabled);
  EXPECT_FALSE(own.shortcut.has_value());

  // The About item gets the application name and nothing else; no other item gets options.
  AboutPanelOptions nameOnly;
  // Only applicationName is set. The equality check below therefore fails if setup fills any other
  // option.
  nameOnly.applicationName = "Tallyra";
  for (const SubmenuRef& submenu : bar.submenus)
    for (const MenuItemRef& item : submenu->items) {
      if (item->is(StandardItemKind::About))
        EXPECT_EQ(item->about, nameOnly);
      else
        EXPECT_FALSE(item->about.has_value()) << describe(*item);
    }

  EXPECT_EQ(counter.starts, 1);
  EXPECT_TRUE(counter.barWasInstalled) << "the thread starts only after the bar is installed";
  EXPECT_EQ(counter.handedConfig, app.configAddress()) << "the thread owns the app's handle";
}

// This checks ownership. setup must drop the old bar returned by installApplicationBar and hold no
// reference of its own to the new one.
TEST(MenuSetup, ReleasesTheReplacedBarAndKeepsNoReferenceOfItsOwn) {
  RecordingMenuService service;
  testing::FakeApplication app(service);
  CountingStarter counter(service);

  ASSERT_TRUE(menu_detail::setupAppWith(app, counter.starter()).ok());

  EXPECT_TRUE(service.stockBar.expired()) << "the replaced stock bar is released";
  EXPECT_FALSE(service.everythingMadeIsReleased()) << "the installed bar stays alive";
  // Once the service's own reference is dropped, any surviving object would mean something else
  // still holds part of the new bar.
  service.installed.reset();
  EXPECT_TRUE(service.everythingMadeIsReleased()) << "only the application held the new bar";
}

TEST(MenuSetup, TheFirstFailingStepStopsEverythingAfterIt) {
  const size_t total = expectedOperations().size();
  ASSERT_EQ(total, 28u);
  // Each failAt from 1 to 28 fails exactly one operation in a fresh service, so every step,
  // including the final install, is covered as the point of failure.
  for (int failAt = 1; failAt <= static_cast<int>(total); ++failAt) {
    SCOPED_TRACE("failing operation #" + std::to_string(failAt) + " (" +
                 expectedOperations()[failAt - 1] + ")");
    RecordingMenuService service(failAt);
    testing::FakeApplication app(service);
    CountingStarter counter(service);

    Status status = menu_detail::setupAppWith(app, counter.starter());

    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().describe().find("injected failure #" + std::to_string(failAt)),
              std::string::npos)
        << status.error().describe();
    EXPECT_EQ(service.operations, failAt) << "nothing runs after the failing step";
    EXPECT_EQ(counter.starts, 0) << "no start-up thread";
    // The stock bar must still be installed even when the install step itself fails, with failAt
    // 28.
    ASSERT_TRUE(service.installed);
    EXPECT_EQ(service.installed->id, "stock") << "the bar in place stays";
    EXPECT_TRUE(service.everythingMadeIsReleased()) << "what was built is released";
  }
}

TEST(MenuSetup, AStartupThreadTheSystemRefusesFailsTheSetup) {
  RecordingMenuService service;
  testing::FakeApplication app(service);
  CountingStarter counter(service);
  // This error makes the injected starter fail after the bar is installed, so setup must report it
  // rather than succeed.
  counter.failWith = Error{"Resource temporarily unavailable"};

  Status status = menu_detail::setupAppWith(app, counter.starter());

  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().describe().find("Resource temporarily unavailable"), std::string::npos);
  // The starter was tried exactly once and not retried.
  EXPECT_EQ(counter.starts, 1);
}

TEST(MenuEvents, OnlyTheExactIdStartsOneManualCheck) {
  RecordingMenuService service;
  testing::FakeApplication app(service);
  const shell::AppHandle handle = app.handle();

  struct Case {
    std::string id;
    int checks;
  };
  // The event id must match byte for byte. Case, surrounding spaces, a prefix, a suffix and a
  // different separator all fail. The NUL case is built with length 14 so that its trailing NUL
  // really is part of the string.
  const std::vector<Case> cases = {
      {"check-updates", 1},  {"Check-updates", 0},
      {"CHECK-UPDATES", 0},  {"check-updates ", 0},
      {" check-updates", 0}, {"check-updatesX", 0},
      {"check-update", 0},   {std::string("check-updates\0", 14), 0},
      {"check_updates", 0},  {"", 0},
      {"about", 0},
  };
  for (const Case& c : cases) {
    // The byte count appears in the trace because spaces and a NUL cannot be seen in the id
    // itself.
    SCOPED_TRACE("id \"" + c.id + "\" (" + std::to_string(c.id.size()) + " bytes)");
    int checks = 0;
    bool allManual = true;
    const ShellConfig* handedConfig = nullptr;
    menu_detail::handleMenuEventWith(handle, shell::MenuEvent{c.id},
                                     [&](shell::AppHandle handed, bool manual) {
                                       ++checks;
                                       allManual = allManual && manual;
                                       handedConfig = &handed.config();
                                     });
    EXPECT_EQ(checks, c.checks);
    EXPECT_TRUE(allManual);
    // The handle is compared only when a check actually ran. Otherwise handedConfig stays null.
    if (c.checks) {
      EXPECT_EQ(handedConfig, app.configAddress());
    }
  }
}

// Repeated choices are not merged into one: two identical events must give two checks.
TEST(MenuEvents, EveryChoiceStartsItsOwnCheck) {
  RecordingMenuService service;
  testing::FakeApplication app(service);
  int checks = 0;
  auto count = [&](shell::AppHandle, bool) { ++checks; };
  menu_detail::handleMenuEventWith(app.handle(), shell::MenuEvent{"check-updates"}, count);
  menu_detail::handleMenuEventWith(app.handle(), shell::MenuEvent{"check-updates"}, count);
  EXPECT_EQ(checks, 2);
}

}  // namespace
}  // namespace tallyra
