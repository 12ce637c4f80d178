#include "menu.hpp"

#include <string>
#include <utility>
#include <vector>

#include "update.hpp"

namespace tallyra {

namespace {

using shell::MenuItemRef;
using shell::MenuService;
using shell::StandardItemKind;
using shell::SubmenuRef;

// The start-up thread only sleeps and starts another thread; it needs no more than the usual
// stack of a thread.
constexpr size_t kStartupThreadStack = 2 * 1024 * 1024;

constexpr const char* kCheckUpdatesTitle = "Проверить обновления…";
constexpr const char* kApplicationMenuTitle = "Tallyra";
constexpr const char* kAboutApplicationName = "Tallyra";
constexpr const char* kEditMenuTitle = "Правка";
constexpr const char* kWindowMenuTitle = "Окно";

Error stepFailed(const std::string& step, const Error& cause) {
  return Error{step + ": " + cause.describe()};
}

// One planned entry of a submenu: a standard kind, or the own item built before.
struct Entry {
  std::optional<StandardItemKind> kind;  // none: the own item
};

constexpr Entry own() {
  return Entry{};
}
constexpr Entry standard(StandardItemKind kind) {
  return Entry{kind};
}

// Builds a titled submenu from `entries` in order; the first failing item ends it.
Result<SubmenuRef> buildSubmenu(MenuService& menus, const std::string& title,
                                const std::vector<Entry>& entries, const MenuItemRef& ownItem) {
  std::vector<MenuItemRef> items;
  items.reserve(entries.size());
  for (const Entry& entry : entries) {
    if (!entry.kind) {
      items.push_back(ownItem);
      continue;
    }
    std::optional<shell::AboutPanelOptions> about;
    if (*entry.kind == StandardItemKind::About) {
      about.emplace();
      about->applicationName = kAboutApplicationName;
    }
    auto item = menus.createStandardItem(*entry.kind, std::move(about));
    if (!item)
      return stepFailed("creating the " + std::string(shell::standardItemKindName(*entry.kind)) +
                            " item of the menu \"" + title + "\"",
                        item.error());
    items.push_back(std::move(item).value());
  }
  auto submenu = menus.createSubmenu(title, std::move(items));
  if (!submenu) return stepFailed("creating the menu \"" + title + "\"", submenu.error());
  return submenu;
}

// Among the update checks' threads, so that the end of the program stops and joins it too.
Status startStartupThread(shell::AppHandle app) {
  return updateChecks().start("tallyra-startup", kStartupThreadStack,
                              [app = std::move(app)] { delayedUpdateCheck(app); });
}

}  // namespace

namespace menu_detail {

Status setupAppWith(shell::Application& app, const StartupThreadStarter& startStartupThread) {
  using K = StandardItemKind;
  MenuService& menus = app.menus();

  auto checkUpdates =
      menus.createOwnItem(std::string(kCheckUpdatesId), kCheckUpdatesTitle, true, std::nullopt);
  if (!checkUpdates)
    return stepFailed("creating the menu item " + std::string(kCheckUpdatesId),
                      checkUpdates.error());

  auto application = buildSubmenu(
      menus, kApplicationMenuTitle,
      {standard(K::About), standard(K::Separator), own(), standard(K::Separator),
       standard(K::Services), standard(K::Separator), standard(K::Hide), standard(K::HideOthers),
       standard(K::ShowAll), standard(K::Separator), standard(K::Quit)},
      checkUpdates.value());
  if (!application) return application.error();

  auto edit =
      buildSubmenu(menus, kEditMenuTitle,
                   {standard(K::Undo), standard(K::Redo), standard(K::Separator), standard(K::Cut),
                    standard(K::Copy), standard(K::Paste), standard(K::SelectAll)},
                   checkUpdates.value());
  if (!edit) return edit.error();

  auto window = buildSubmenu(menus, kWindowMenuTitle,
                             {standard(K::Minimize), standard(K::Zoom), standard(K::Separator),
                              standard(K::ToggleFullScreen), standard(K::CloseWindow)},
                             checkUpdates.value());
  if (!window) return window.error();

  auto bar = menus.createBar(
      {std::move(application).value(), std::move(edit).value(), std::move(window).value()});
  if (!bar) return stepFailed("creating the menu bar", bar.error());

  // The bar it replaces (the shell's stock menu, if it has one) is released at once, when
  // `replaced` goes out of scope at the end of this statement.
  if (auto replaced = menus.installApplicationBar(std::move(bar).value()); !replaced)
    return stepFailed("installing the menu bar", replaced.error());

  if (Status started = startStartupThread(app.handle()); !started)
    return stepFailed("starting the start-up thread", started.error());
  return {};
}

void handleMenuEventWith(const shell::AppHandle& app, const shell::MenuEvent& event,
                         const CheckSpawner& spawnCheck) {
  // The whole id, byte for byte: no case folding, no trimming, no prefix match.
  if (event.id == kCheckUpdatesId) spawnCheck(app, true);
}

}  // namespace menu_detail

Status setupApp(shell::Application& app) {
  return menu_detail::setupAppWith(app, startStartupThread);
}

void handleMenuEvent(const shell::AppHandle& app, const shell::MenuEvent& event) {
  menu_detail::handleMenuEventWith(app, event, [](shell::AppHandle handle, bool manual) {
    spawnUpdateCheck(std::move(handle), manual);
  });
}

}  // namespace tallyra
