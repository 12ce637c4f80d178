#include "shell/gtk/menus_gtk.hpp"

#include <webkit/webkit.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <utility>

namespace tallyra::shell::gtk {

namespace {

// What GTK does for each standard kind. `title` may hold "%s" for the application's name, as
// the system reports it. Shortcuts are the usual ones of GTK desktops.
struct KindInfo {
  StandardItemKind kind;
  const char* action;  // null: no action (a separator, or a kind that is not shown)
  const char* title;
  std::optional<Shortcut> shortcut;
  const char* editingCommand;  // the WebKit command of an edit kind, else null
};

Shortcut primary(const char* key, bool shift = false) {
  return Shortcut{key, true, shift, false};
}

const std::array<KindInfo, 17>& kindTable() {
  using K = StandardItemKind;
  static const std::array<KindInfo, 17> table{{
      {K::Separator, nullptr, "", std::nullopt, nullptr},
      {K::About, "about", "About %s", std::nullopt, nullptr},
      {K::Services, nullptr, "Services", std::nullopt, nullptr},
      {K::Hide, nullptr, "Hide %s", std::nullopt, nullptr},
      {K::HideOthers, nullptr, "Hide Others", std::nullopt, nullptr},
      {K::ShowAll, nullptr, "Show All", std::nullopt, nullptr},
      {K::Quit, "quit", "Quit %s", primary("q"), nullptr},
      {K::Undo, "undo", "Undo", primary("z"), WEBKIT_EDITING_COMMAND_UNDO},
      {K::Redo, "redo", "Redo", primary("z", true), WEBKIT_EDITING_COMMAND_REDO},
      {K::Cut, "cut", "Cut", primary("x"), WEBKIT_EDITING_COMMAND_CUT},
      {K::Copy, "copy", "Copy", primary("c"), WEBKIT_EDITING_COMMAND_COPY},
      {K::Paste, "paste", "Paste", primary("v"), WEBKIT_EDITING_COMMAND_PASTE},
      {K::SelectAll, "select-all", "Select All", primary("a"), WEBKIT_EDITING_COMMAND_SELECT_ALL},
      {K::Minimize, "minimize", "Minimize", primary("m"), nullptr},
      {K::Zoom, "zoom", "Zoom", std::nullopt, nullptr},
      {K::ToggleFullScreen, "toggle-fullscreen", "Toggle Full Screen", Shortcut{"F11"}, nullptr},
      {K::CloseWindow, "close-window", "Close Window", primary("w"), nullptr},
  }};
  return table;
}

const KindInfo& infoOf(StandardItemKind kind) {
  for (const KindInfo& info : kindTable())
    if (info.kind == kind) return info;
  return kindTable()[0];
}

const KindInfo* infoOfAction(const char* action) {
  for (const KindInfo& info : kindTable())
    if (info.action && g_strcmp0(info.action, action) == 0) return &info;
  return nullptr;
}

// The application's name as the system knows it for this process; GTK falls back to the
// program's name.
std::string applicationName() {
  const char* name = g_get_application_name();
  return name ? name : "";
}

std::string formatTitle(const char* pattern, const std::string& appName) {
  std::string title = pattern;
  if (auto at = title.find("%s"); at != std::string::npos) title.replace(at, 2, appName);
  return title;
}

// GTK reads an underscore in a menu label as a mnemonic mark; a literal one is doubled.
std::string menuLabel(const std::string& title) {
  std::string label;
  label.reserve(title.size());
  for (char c : title) {
    label += c;
    if (c == '_') label += '_';
  }
  return label;
}

bool validText(const std::string& text) {
  return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) &&
         text.find('\0') == std::string::npos;
}

// The edit kinds leave their keys to the web view first. Application accelerators run before
// the focused widget sees a key, so registering these would hide them from the page, which must
// be able to handle its own undo or copy first. Their shortcuts are instead served by a
// controller on each window in the bubble phase: it sees only keys that neither the page nor
// the web view took. WebKit binds Cut, Copy, Paste and Select All itself; Undo and Redo have no
// binding there and arrive at that controller.
bool keyLeftToView(const MenuItem& item) {
  return item.kind && infoOf(*item.kind).editingCommand != nullptr;
}

// The web view an edit item acts on: the one holding the focus in the active window. While a
// menu of the bar is open the focus may sit in its popover, so the window's own web view is
// taken when the focus is in no web view.
WebKitWebView* focusedWebView(GtkWindow* window) {
  if (!window) return nullptr;
  if (GtkWidget* focus = gtk_root_get_focus(GTK_ROOT(window))) {
    if (GtkWidget* view = gtk_widget_get_ancestor(focus, WEBKIT_TYPE_WEB_VIEW))
      return WEBKIT_WEB_VIEW(view);
  }
  GtkWidget* child = gtk_window_get_child(window);
  return child && WEBKIT_IS_WEB_VIEW(child) ? WEBKIT_WEB_VIEW(child) : nullptr;
}

class GtkMenuService final : public MenuService {
 public:
  GtkMenuService(GtkApplication* app, std::function<void(const std::string&)> onOwnItem)
      : app_(app), onOwnItem_(std::move(onOwnItem)), root_(g_menu_new()) {
    // A window takes the application's menu bar model once, when it is realized, and does not
    // follow a later gtk_application_set_menubar. The application therefore keeps one model for
    // its whole life, set before any window exists, and installing a bar replaces its contents;
    // every window follows the change. An empty model is no bar: GTK has no stock menu.
    // GTK takes a menu bar only from a registered application, so a service made before then
    // sets it at start-up.
    if (!app_) return;
    if (g_application_get_is_registered(G_APPLICATION(app_)))
      setRoot();
    else
      startupHandler_ = g_signal_connect_swapped(app_, "startup", G_CALLBACK(onStartup), this);
    for (GList* window = gtk_application_get_windows(app_); window; window = window->next)
      addViewKeys(GTK_WINDOW(window->data));
    windowAddedHandler_ =
        g_signal_connect_swapped(app_, "window-added", G_CALLBACK(onWindowAdded), this);
  }

  ~GtkMenuService() override {
    if (startupHandler_) g_signal_handler_disconnect(app_, startupHandler_);
    if (windowAddedHandler_) g_signal_handler_disconnect(app_, windowAddedHandler_);
    g_list_store_remove_all(viewKeys_.get());
    for (const std::string& name : actions_) removeAction(name);
    if (about_)
      g_object_remove_weak_pointer(G_OBJECT(about_), reinterpret_cast<gpointer*>(&about_));
  }

  GtkMenuService(const GtkMenuService&) = delete;
  GtkMenuService& operator=(const GtkMenuService&) = delete;

  Result<MenuItemRef> createOwnItem(std::string id, std::string title, bool enabled,
                                    std::optional<Shortcut> shortcut) override {
    if (!g_action_name_is_valid(id.c_str()))
      return Error{"\"" + id + "\" cannot name a menu action (letters, digits, '-' and '.' only)"};
    if (infoOfAction(id.c_str()))
      return Error{"the menu item id \"" + id + "\" is taken by a standard item"};
    if (!validText(title)) return Error{"the title of the menu item \"" + id + "\" is not text"};
    if (shortcut && !validShortcut(*shortcut))
      return Error{"the shortcut \"" + acceleratorOf(*shortcut) + "\" of the menu item \"" + id +
                   "\" is not a valid key combination"};
    auto item = std::make_shared<MenuItem>();
    item->id = std::move(id);
    item->title = std::move(title);
    item->enabled = enabled;
    item->shortcut = std::move(shortcut);
    return MenuItemRef(std::move(item));
  }

  Result<MenuItemRef> createStandardItem(StandardItemKind kind,
                                         std::optional<AboutPanelOptions> about) override {
    if (about && kind != StandardItemKind::About)
      return Error{"about-panel options given to the " + std::string(standardItemKindName(kind)) +
                   " item"};
    const KindInfo& info = infoOf(kind);
    auto item = std::make_shared<MenuItem>();
    item->id = nextId("menu-item");
    item->kind = kind;
    item->title = formatTitle(info.title, applicationName());
    item->shortcut = info.shortcut;
    if (kind == StandardItemKind::About)
      item->about = about ? std::move(*about) : AboutPanelOptions{};
    return MenuItemRef(std::move(item));
  }

  Result<SubmenuRef> createSubmenu(std::string title, std::vector<MenuItemRef> items) override {
    if (!validText(title)) return Error{"the title of a submenu is not text"};
    if (std::find(items.begin(), items.end(), nullptr) != items.end())
      return Error{"the submenu \"" + title + "\" was given a missing item"};
    auto submenu = std::make_shared<Submenu>();
    submenu->id = nextId("submenu");
    submenu->title = std::move(title);
    submenu->items = std::move(items);
    return SubmenuRef(std::move(submenu));
  }

  Result<MenuBarRef> createBar(std::vector<SubmenuRef> submenus) override {
    if (std::find(submenus.begin(), submenus.end(), nullptr) != submenus.end())
      return Error{"the menu bar was given a missing submenu"};
    auto bar = std::make_shared<MenuBar>();
    bar->id = nextId("menu-bar");
    bar->submenus = std::move(submenus);
    return MenuBarRef(std::move(bar));
  }

  Result<MenuBarRef> installApplicationBar(MenuBarRef bar) override {
    if (!bar) return Error{"no menu bar to install"};
    if (!app_) return Error{"the application is gone"};

    // The actions the new bar needs, by name. Checked before anything changes, so that a
    // refused bar leaves the one in place untouched.
    std::vector<std::pair<std::string, MenuItemRef>> wanted;
    for (const SubmenuRef& submenu : bar->submenus)
      for (const auto& section : shownSections(*submenu))
        for (const MenuItemRef& item : section) {
          std::optional<std::string> name = actionNameOf(*item);
          if (!name) continue;
          auto same = [&](const auto& entry) { return entry.first == *name; };
          if (std::find_if(wanted.begin(), wanted.end(), same) != wanted.end()) continue;
          if (!actions_.contains(*name) &&
              g_action_map_lookup_action(G_ACTION_MAP(app_), name->c_str()))
            return Error{"the application already has an action named \"" + *name + "\""};
          wanted.emplace_back(*name, item);
        }

    GObjectPtr<GMenu> menu = renderMenuBar(*bar);

    // The bar in place is taken down first, then the new one is set up.
    g_menu_remove_all(root_.get());
    std::set<std::string> keep;
    for (const auto& [name, item] : wanted) keep.insert(name);
    for (auto it = actions_.begin(); it != actions_.end();) {
      if (keep.contains(*it)) {
        ++it;
        continue;
      }
      removeAction(*it);
      it = actions_.erase(it);
    }
    g_list_store_remove_all(viewKeys_.get());
    for (const auto& [name, item] : wanted) setUpAction(name, *item);
    for (int i = 0; i < g_menu_model_get_n_items(G_MENU_MODEL(menu.get())); ++i) {
      GObjectPtr<GMenuItem> submenu(g_menu_item_new_from_model(G_MENU_MODEL(menu.get()), i));
      g_menu_append_item(root_.get(), submenu.get());
    }

    return std::exchange(installed_, std::move(bar));
  }

 private:
  // Runs after GtkApplication's own start-up, which makes the application registered.
  static void onStartup(GtkMenuService* self) { self->setRoot(); }

  void setRoot() { gtk_application_set_menubar(app_, G_MENU_MODEL(root_.get())); }

  static bool validShortcut(const Shortcut& shortcut) {
    guint key = 0;
    GdkModifierType mods{};
    return gtk_accelerator_parse(acceleratorOf(shortcut).c_str(), &key, &mods) && key != 0;
  }

  std::string nextId(const char* what) {
    return std::string(what) + "-" + std::to_string(++lastId_);
  }

  void setUpAction(const std::string& name, const MenuItem& item) {
    auto* action = G_SIMPLE_ACTION(g_action_map_lookup_action(G_ACTION_MAP(app_), name.c_str()));
    if (!action) {
      GObjectPtr<GSimpleAction> created(g_simple_action_new(name.c_str(), nullptr));
      g_signal_connect(created.get(), "activate",
                       G_CALLBACK(item.isOwn() ? onOwnActivated : onStandardActivated), this);
      g_action_map_add_action(G_ACTION_MAP(app_), G_ACTION(created.get()));
      action = created.get();
      actions_.insert(name);
    }
    g_simple_action_set_enabled(action, item.enabled);
    std::string detailed = "app." + name;
    std::string accel = item.shortcut ? acceleratorOf(*item.shortcut) : "";
    if (!accel.empty() && keyLeftToView(item)) {
      GObjectPtr<GtkShortcut> shortcut(
          gtk_shortcut_new(gtk_shortcut_trigger_parse_string(accel.c_str()),
                           gtk_named_action_new(detailed.c_str())));
      g_list_store_append(viewKeys_.get(), shortcut.get());
      accel.clear();
    }
    const char* accels[] = {accel.empty() ? nullptr : accel.c_str(), nullptr};
    gtk_application_set_accels_for_action(app_, detailed.c_str(), accels);
  }

  static void onWindowAdded(GtkMenuService* self, GtkWindow* window) { self->addViewKeys(window); }

  void addViewKeys(GtkWindow* window) {
    GtkEventController* keys = gtk_shortcut_controller_new_for_model(G_LIST_MODEL(viewKeys_.get()));
    gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_BUBBLE);
    gtk_widget_add_controller(GTK_WIDGET(window), keys);
  }

  void removeAction(const std::string& name) {
    const char* none[] = {nullptr};
    std::string detailed = "app." + name;
    gtk_application_set_accels_for_action(app_, detailed.c_str(), none);
    g_action_map_remove_action(G_ACTION_MAP(app_), name.c_str());
  }

  static void onOwnActivated(GSimpleAction* action, GVariant*, gpointer self) {
    // A copy: the hook may install another bar, which can drop this action.
    std::string id = g_action_get_name(G_ACTION(action));
    auto* service = static_cast<GtkMenuService*>(self);
    if (service->onOwnItem_) service->onOwnItem_(id);
  }

  static void onStandardActivated(GSimpleAction* action, GVariant*, gpointer self) {
    auto* service = static_cast<GtkMenuService*>(self);
    const KindInfo* info = infoOfAction(g_action_get_name(G_ACTION(action)));
    if (info) service->perform(*info);
  }

  void perform(const KindInfo& info) {
    GtkWindow* window = gtk_application_get_active_window(app_);
    if (info.editingCommand) {
      if (WebKitWebView* view = focusedWebView(window))
        webkit_web_view_execute_editing_command(view, info.editingCommand);
      return;
    }
    switch (info.kind) {
      case StandardItemKind::About:
        showAbout(window);
        return;
      case StandardItemKind::Quit:
        g_application_quit(G_APPLICATION(app_));
        return;
      default:
        break;
    }
    if (!window) return;
    switch (info.kind) {
      case StandardItemKind::Minimize:
        gtk_window_minimize(window);
        break;
      case StandardItemKind::Zoom:
        if (gtk_window_is_maximized(window))
          gtk_window_unmaximize(window);
        else
          gtk_window_maximize(window);
        break;
      case StandardItemKind::ToggleFullScreen:
        if (gtk_window_is_fullscreen(window))
          gtk_window_unfullscreen(window);
        else
          gtk_window_fullscreen(window);
        break;
      case StandardItemKind::CloseWindow:
        gtk_window_close(window);
        break;
      default:
        break;
    }
  }

  // The options of the About item of the installed bar.
  AboutPanelOptions aboutOptions() const {
    if (installed_)
      for (const SubmenuRef& submenu : installed_->submenus)
        for (const MenuItemRef& item : submenu->items)
          if (item->is(StandardItemKind::About) && item->about) return *item->about;
    return {};
  }

  // One about panel at a time, like the system's: choosing About again brings it forward.
  void showAbout(GtkWindow* parent) {
    if (about_) {
      gtk_window_present(GTK_WINDOW(about_));
      return;
    }
    AboutPanelOptions options = aboutOptions();
    auto* dialog = GTK_ABOUT_DIALOG(gtk_about_dialog_new());
    if (options.applicationName)
      gtk_about_dialog_set_program_name(dialog, options.applicationName->c_str());
    if (options.version && options.shortVersion) {
      std::string both = *options.shortVersion + " (" + *options.version + ")";
      gtk_about_dialog_set_version(dialog, both.c_str());
    } else if (options.version || options.shortVersion) {
      gtk_about_dialog_set_version(
          dialog, (options.version ? options.version : options.shortVersion)->c_str());
    }
    if (!options.authors.empty()) {
      std::vector<const char*> authors;
      for (const std::string& author : options.authors) authors.push_back(author.c_str());
      authors.push_back(nullptr);
      gtk_about_dialog_set_authors(dialog, authors.data());
    }
    if (options.comments) gtk_about_dialog_set_comments(dialog, options.comments->c_str());
    if (options.copyright) gtk_about_dialog_set_copyright(dialog, options.copyright->c_str());
    if (options.license) gtk_about_dialog_set_license(dialog, options.license->c_str());
    if (options.website) gtk_about_dialog_set_website(dialog, options.website->c_str());
    if (options.websiteLabel)
      gtk_about_dialog_set_website_label(dialog, options.websiteLabel->c_str());
    if (options.credits) {
      const char* credits[] = {options.credits->c_str(), nullptr};
      gtk_about_dialog_add_credit_section(dialog, "Credits", credits);
    }
    if (options.iconName) gtk_about_dialog_set_logo_icon_name(dialog, options.iconName->c_str());
    if (parent) gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
    about_ = GTK_WIDGET(dialog);
    g_object_add_weak_pointer(G_OBJECT(about_), reinterpret_cast<gpointer*>(&about_));
    gtk_window_present(GTK_WINDOW(dialog));
  }

  GtkApplication* app_;
  std::function<void(const std::string&)> onOwnItem_;
  GObjectPtr<GMenu> root_;  // the application's menu bar model, for the whole run
  gulong startupHandler_ = 0;
  gulong windowAddedHandler_ = 0;
  // The shortcuts of the edit items, served on every window once the page has left the key.
  GObjectPtr<GListStore> viewKeys_{g_list_store_new(GTK_TYPE_SHORTCUT)};
  MenuBarRef installed_;
  std::set<std::string> actions_;  // the application actions this service added
  uint64_t lastId_ = 0;
  GtkWidget* about_ = nullptr;  // the open about panel; cleared by GObject when it goes
};

}  // namespace

bool shownOnLinux(StandardItemKind kind) {
  switch (kind) {
    case StandardItemKind::Services:
    case StandardItemKind::Hide:
    case StandardItemKind::HideOthers:
    case StandardItemKind::ShowAll:
      return false;
    default:
      return true;
  }
}

std::vector<std::vector<MenuItemRef>> shownSections(const Submenu& submenu) {
  std::vector<std::vector<MenuItemRef>> sections(1);
  for (const MenuItemRef& item : submenu.items) {
    if (item->is(StandardItemKind::Separator)) {
      if (!sections.back().empty()) sections.emplace_back();
      continue;
    }
    if (item->kind && !shownOnLinux(*item->kind)) continue;
    sections.back().push_back(item);
  }
  if (sections.back().empty()) sections.pop_back();
  return sections;
}

std::optional<std::string> actionNameOf(const MenuItem& item) {
  if (item.isOwn()) return item.id;
  if (!shownOnLinux(*item.kind)) return std::nullopt;
  const char* action = infoOf(*item.kind).action;
  return action ? std::optional<std::string>(action) : std::nullopt;
}

std::string acceleratorOf(const Shortcut& shortcut) {
  std::string accel;
  if (shortcut.primary) accel += "<Primary>";
  if (shortcut.shift) accel += "<Shift>";
  if (shortcut.alt) accel += "<Alt>";
  return accel + shortcut.key;
}

GObjectPtr<GMenu> renderMenuBar(const MenuBar& bar) {
  GObjectPtr<GMenu> menu(g_menu_new());
  for (const SubmenuRef& submenu : bar.submenus) {
    GObjectPtr<GMenu> entries(g_menu_new());
    for (const auto& section : shownSections(*submenu)) {
      GObjectPtr<GMenu> part(g_menu_new());
      for (const MenuItemRef& item : section) {
        std::optional<std::string> action = actionNameOf(*item);
        std::string detailed = action ? "app." + *action : std::string();
        GObjectPtr<GMenuItem> entry(
            g_menu_item_new(menuLabel(item->title).c_str(), action ? detailed.c_str() : nullptr));
        if (item->shortcut)
          g_menu_item_set_attribute(entry.get(), "accel", "s",
                                    acceleratorOf(*item->shortcut).c_str());
        g_menu_append_item(part.get(), entry.get());
      }
      g_menu_append_section(entries.get(), nullptr, G_MENU_MODEL(part.get()));
    }
    g_menu_append_submenu(menu.get(), menuLabel(submenu->title).c_str(),
                          G_MENU_MODEL(entries.get()));
  }
  return menu;
}

std::unique_ptr<MenuService> makeGtkMenuService(
    GtkApplication* app, std::function<void(const std::string& id)> onOwnItem) {
  return std::make_unique<GtkMenuService>(app, std::move(onOwnItem));
}

}  // namespace tallyra::shell::gtk
