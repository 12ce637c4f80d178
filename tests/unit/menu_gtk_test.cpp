// The GTK menu service on a real GtkApplication under Xvfb: the bar GTK is given, the actions and
// accelerators behind it, own items reaching the hook, the standard items' actions on a window
// and a web view, and the errors of each operation.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu.hpp"
#include "menu_fakes.hpp"
#include "shell/gtk/menus_gtk.hpp"

namespace tallyra {
namespace {

using shell::MenuItemRef;
using shell::StandardItemKind;
using shell::gtk::GObjectPtr;

// Runs the main loop until `done` holds or `seconds` pass.
bool runUntil(const std::function<bool()>& done, int seconds = 20) {
  // The deadline is in microseconds on the monotonic clock, so changes to the wall clock do not
  // affect it.
  const gint64 end = g_get_monotonic_time() + gint64{seconds} * G_USEC_PER_SEC;
  // A do-nothing 20 ms source wakes the blocking iteration at least that often, so `done` and the
  // deadline are rechecked even when no other event arrives.
  guint tick = g_timeout_add(
      20, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  while (!done() && g_get_monotonic_time() < end) g_main_context_iteration(nullptr, TRUE);
  // Removed before returning, so the tick does not keep firing in later waits.
  g_source_remove(tick);
  // Returns `done()` itself, so a condition met just as time ran out still counts.
  return done();
}

std::string stringAttribute(GMenuModel* model, int index, const char* name) {
  char* value = nullptr;
  // Missing attributes and those that are not strings both give "", and describeBar then leaves
  // them out of the line.
  if (!g_menu_model_get_item_attribute(model, index, name, "s", &value)) return "";
  std::string text = value;
  g_free(value);
  return text;
}

// The bar as GTK sees it, one line per submenu: sections in brackets, items as
// "label→action accel".
std::vector<std::string> describeBar(GMenuModel* bar) {
  std::vector<std::string> lines;
  for (int i = 0; i < g_menu_model_get_n_items(bar); ++i) {
    std::string line = stringAttribute(bar, i, G_MENU_ATTRIBUTE_LABEL) + ":";
    // The link comes back with a reference of its own, which GObjectPtr drops at the end of each
    // pass.
    GObjectPtr<GMenuModel> submenu(g_menu_model_get_item_link(bar, i, G_MENU_LINK_SUBMENU));
    if (!submenu) {
      lines.push_back(line + " (no submenu)");
      continue;
    }
    // Every entry of a submenu should be a section link; section boundaries print as " | ", so a
    // stray separator would show as an empty "[]".
    for (int s = 0; s < g_menu_model_get_n_items(submenu.get()); ++s) {
      GObjectPtr<GMenuModel> section(
          g_menu_model_get_item_link(submenu.get(), s, G_MENU_LINK_SECTION));
      line += s ? " | [" : " [";
      if (!section) {
        line += "(not a section)]";
        continue;
      }
      for (int k = 0; k < g_menu_model_get_n_items(section.get()); ++k) {
        if (k) line += ", ";
        line += stringAttribute(section.get(), k, G_MENU_ATTRIBUTE_LABEL) + "→" +
                stringAttribute(section.get(), k, G_MENU_ATTRIBUTE_ACTION);
        // Only items that carry an accelerator get one appended, so the expected lines name keys
        // only where they exist.
        std::string accel = stringAttribute(section.get(), k, "accel");
        if (!accel.empty()) line += " " + accel;
      }
      line += "]";
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> accelsOf(GtkApplication* app, const char* action) {
  std::vector<std::string> accels;
  char** list = gtk_application_get_accels_for_action(app, action);
  // `list` may be null, hence the check before walking the NULL-terminated array.
  for (char** at = list; at && *at; ++at) accels.emplace_back(*at);
  g_strfreev(list);
  return accels;
}

class GtkMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter outlives each test, so every application made in this process gets its own id.
    static int runs = 0;
    std::string id = "app.tallyra.MenuTest" + std::to_string(++runs);
    if (runs == 1) g_set_application_name("Tallyra");  // as the shell does, once a process
    app_ = gtk_application_new(id.c_str(), G_APPLICATION_NON_UNIQUE);
    // Made before the application is registered, as the shell does.
    service_ = shell::gtk::makeGtkMenuService(
        app_, [this](const std::string& chosen) { chosenIds_.push_back(chosen); });
    GError* error = nullptr;
    // On failure the GError's message goes into the test output.
    ASSERT_TRUE(g_application_register(G_APPLICATION(app_), nullptr, &error))
        << (error ? error->message : "");
    // Paired with the release in TearDown.
    g_application_hold(G_APPLICATION(app_));
  }

  void TearDown() override {
    // The service was built on `app_`, so it goes first, before the application's last reference
    // is dropped.
    service_.reset();
    if (app_) {
      g_application_release(G_APPLICATION(app_));
      g_object_unref(app_);
    }
  }

  // Builds and installs the host's own bar through the setup hook.
  void installHostBar() {
    // The fake hands the real GTK service to the setup code, and its dialogs refuse every request.
    testing::FakeApplication fake(*service_);
    // The hook passed in does nothing and succeeds, so only building and installing the bar is
    // exercised.
    Status status = menu_detail::setupAppWith(fake, [](shell::AppHandle) { return Status{}; });
    ASSERT_TRUE(status.ok()) << status.error().describe();
  }

  // A borrowed pointer; the application keeps the reference.
  GMenuModel* menubar() { return gtk_application_get_menubar(app_); }

  // Action names are given without the "app." prefix because they are activated on the
  // application's own action group.
  void activate(const char* action) {
    g_action_group_activate_action(G_ACTION_GROUP(app_), action, nullptr);
  }

  GtkApplication* app_ = nullptr;
  std::unique_ptr<shell::MenuService> service_;
  std::vector<std::string> chosenIds_;
};

TEST_F(GtkMenus, TheHostBarRendersWithoutTheKindsLinuxLacksAndWithoutStraySeparators) {
  installHostBar();
  ASSERT_NE(menubar(), nullptr);
  // Three submenus, each with sections and no empty ones; kinds such as Hide or Services do not
  // appear at all.
  const std::vector<std::string> expected = {
      "Tallyra: [About Tallyra→app.about] | [Проверить обновления…→app.check-updates] | "
      "[Quit Tallyra→app.quit <Primary>q]",
      "Правка: [Undo→app.undo <Primary>z, Redo→app.redo <Primary><Shift>z] | "
      "[Cut→app.cut <Primary>x, Copy→app.copy <Primary>c, Paste→app.paste <Primary>v, "
      "Select All→app.select-all <Primary>a]",
      "Окно: [Minimize→app.minimize <Primary>m, Zoom→app.zoom] | "
      "[Toggle Full Screen→app.toggle-fullscreen F11, Close Window→app.close-window <Primary>w]",
  };
  EXPECT_EQ(describeBar(menubar()), expected);
}

TEST_F(GtkMenus, AcceleratorsAreRegisteredExceptTheKeysTheWebViewHandles) {
  installHostBar();
  // GTK stores <Primary> as the modifier it stands for on Linux.
  EXPECT_EQ(accelsOf(app_, "app.quit"), std::vector<std::string>{"<Control>q"});
  EXPECT_EQ(accelsOf(app_, "app.minimize"), std::vector<std::string>{"<Control>m"});
  EXPECT_EQ(accelsOf(app_, "app.toggle-fullscreen"), std::vector<std::string>{"F11"});
  EXPECT_EQ(accelsOf(app_, "app.close-window"), std::vector<std::string>{"<Control>w"});
  // Edit keys must reach the web view first, so they are not registered; About, Zoom and the own
  // item carry no key in the bar.
  for (const char* action : {"app.undo", "app.redo", "app.cut", "app.copy", "app.paste",
                             "app.select-all", "app.about", "app.zoom", "app.check-updates"})
    EXPECT_TRUE(accelsOf(app_, action).empty()) << action;
}

TEST_F(GtkMenus, OwnItemsReachTheHookAndStandardItemsDoNot) {
  installHostBar();
  // Own items added without disabling are enabled.
  ASSERT_TRUE(g_action_group_get_action_enabled(G_ACTION_GROUP(app_), "check-updates"));
  activate("check-updates");
  activate("check-updates");
  activate("zoom");  // no window: nothing to zoom, and no menu event
  // Minimize with no window raises no menu event either.
  activate("minimize");
  // Only the own item reaches the hook, once per activation, repeats included.
  EXPECT_EQ(chosenIds_, (std::vector<std::string>{"check-updates", "check-updates"}));
}

TEST_F(GtkMenus, TheFirstBarReplacesNothingBecauseGtkHasNoStockMenu) {
  EXPECT_EQ(g_menu_model_get_n_items(menubar()), 0) << "no bar before the host installs one";
  // A submenu with no items shows as a bare title, with no sections.
  auto submenu = service_->createSubmenu("Меню", {});
  ASSERT_TRUE(submenu.ok());
  auto bar = service_->createBar({submenu.value()});
  ASSERT_TRUE(bar.ok());
  auto replaced = service_->installApplicationBar(bar.value());
  ASSERT_TRUE(replaced.ok()) << replaced.error().describe();
  // Nothing was replaced, so the result is null.
  EXPECT_EQ(replaced.value(), nullptr);
  EXPECT_EQ(describeBar(menubar()), std::vector<std::string>{"Меню:"});
}

TEST_F(GtkMenus, InstallingReturnsTheReplacedBarAndTakesDownItsActions) {
  installHostBar();
  // The arguments here are id, label, enabled (false) and a shortcut that shows as <Primary>u.
  auto item = service_->createOwnItem("other", "Other_Thing", false, shell::Shortcut{"u", true});
  ASSERT_TRUE(item.ok()) << item.error().describe();
  auto submenu = service_->createSubmenu("Меню", {item.value()});
  ASSERT_TRUE(submenu.ok());
  auto bar = service_->createBar({submenu.value()});
  ASSERT_TRUE(bar.ok());

  auto first = service_->installApplicationBar(bar.value());
  ASSERT_TRUE(first.ok()) << first.error().describe();
  ASSERT_TRUE(first.value());
  // The first install returns the host bar, whose first submenu is titled "Tallyra".
  EXPECT_EQ(first.value()->submenus.at(0)->title, "Tallyra");
  EXPECT_EQ(describeBar(menubar()),
            std::vector<std::string>{"Меню: [Other__Thing→app.other <Primary>u]"});
  // The replaced bar's actions and accelerators are taken down along with it.
  EXPECT_FALSE(g_action_group_has_action(G_ACTION_GROUP(app_), "check-updates"));
  EXPECT_FALSE(g_action_group_has_action(G_ACTION_GROUP(app_), "quit"));
  EXPECT_TRUE(accelsOf(app_, "app.quit").empty());
  EXPECT_EQ(accelsOf(app_, "app.other"), std::vector<std::string>{"<Control>u"});
  EXPECT_FALSE(g_action_group_get_action_enabled(G_ACTION_GROUP(app_), "other"));
  activate("other");
  EXPECT_TRUE(chosenIds_.empty()) << "a disabled item raises no event";

  // Reinstalling the host bar returns the test's bar, same pointer, and swaps the actions back.
  auto second = service_->installApplicationBar(first.value());
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second.value(), bar.value());
  EXPECT_FALSE(g_action_group_has_action(G_ACTION_GROUP(app_), "other"));
  activate("check-updates");
  EXPECT_EQ(chosenIds_, std::vector<std::string>{"check-updates"});
}

TEST_F(GtkMenus, EachOperationRefusesWhatItCannotBuild) {
  // Refused: an id with a space, an empty id, a standard item's action name, a label that is not
  // valid UTF-8, and an unknown key name.
  EXPECT_FALSE(service_->createOwnItem("check updates", "x", true, std::nullopt).ok());
  EXPECT_FALSE(service_->createOwnItem("", "x", true, std::nullopt).ok());
  EXPECT_FALSE(service_->createOwnItem("quit", "x", true, std::nullopt).ok())
      << "a standard item's action";
  EXPECT_FALSE(service_->createOwnItem("ok", "bad \xFF text", true, std::nullopt).ok());
  EXPECT_FALSE(service_->createOwnItem("ok", "x", true, shell::Shortcut{"NoSuchKey", true}).ok());
  // The test expects a Quit item given about-panel options to be refused.
  EXPECT_FALSE(
      service_->createStandardItem(StandardItemKind::Quit, shell::AboutPanelOptions{}).ok());
  // Null items, submenus and bars are refused at each level.
  EXPECT_FALSE(service_->createSubmenu("x", {nullptr}).ok());
  EXPECT_FALSE(service_->createBar({nullptr}).ok());
  EXPECT_FALSE(service_->installApplicationBar(nullptr).ok());

  // An id that another part of the program already uses as an action is refused at install,
  // and the bar in place stays.
  installHostBar();
  // The action is added straight to the application, outside the service.
  GObjectPtr<GSimpleAction> foreign(g_simple_action_new("foreign", nullptr));
  g_action_map_add_action(G_ACTION_MAP(app_), G_ACTION(foreign.get()));
  auto item = service_->createOwnItem("foreign", "Foreign", true, std::nullopt);
  // The clash is not detected when the item is created, only at install.
  ASSERT_TRUE(item.ok());
  auto submenu = service_->createSubmenu("x", {item.value()});
  auto bar = service_->createBar({submenu.value()});
  EXPECT_FALSE(service_->installApplicationBar(bar.value()).ok());
  // The host bar's three submenus are still in place after the refused install.
  EXPECT_EQ(describeBar(menubar()).size(), 3u);
  EXPECT_TRUE(g_action_group_has_action(G_ACTION_GROUP(app_), "check-updates"));
}

TEST_F(GtkMenus, WindowItemsActOnTheActiveWindow) {
  installHostBar();
  GtkWidget* window = gtk_application_window_new(app_);
  gtk_window_present(GTK_WINDOW(window));
  GtkWidget* watched = window;
  // The weak pointer becomes null when the window is finalized, which is how the wait below sees
  // it closed.
  g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&watched));
  // Close Window acts on the active window, so the test first makes sure it is this one.
  ASSERT_EQ(gtk_application_get_active_window(app_), GTK_WINDOW(window));

  activate("close-window");
  // Closing completes through the main loop, hence the wait.
  EXPECT_TRUE(runUntil([&] { return watched == nullptr; })) << "Close Window closes it";
  if (watched) {  // the window outlives this frame: it must not write to `watched` later
    g_object_remove_weak_pointer(G_OBJECT(watched), reinterpret_cast<gpointer*>(&watched));
    gtk_window_destroy(GTK_WINDOW(watched));
  }
}

TEST_F(GtkMenus, AboutShowsOnePanelNamedTallyra) {
  installHostBar();
  activate("about");
  // Activated twice, yet only one panel is expected below.
  activate("about");
  std::vector<GtkAboutDialog*> panels;
  // The list model is borrowed; each item fetched from it comes with a reference that GObjectPtr
  // drops.
  GListModel* toplevels = gtk_window_get_toplevels();
  for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
    GObjectPtr<GObject> window(static_cast<GObject*>(g_list_model_get_item(toplevels, i)));
    if (GTK_IS_ABOUT_DIALOG(window.get())) panels.push_back(GTK_ABOUT_DIALOG(window.get()));
  }
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_STREQ(gtk_about_dialog_get_program_name(panels[0]), "Tallyra");
  EXPECT_EQ(gtk_about_dialog_get_version(panels[0]), nullptr);
  EXPECT_EQ(gtk_about_dialog_get_comments(panels[0]), nullptr);
  EXPECT_EQ(gtk_about_dialog_get_website(panels[0]), nullptr);
  // Destroyed here so the panel does not remain among the toplevels of later tests.
  gtk_window_destroy(GTK_WINDOW(panels[0]));
}

// The edit items carry out WebKit's editing commands in the focused web view.
class GtkMenusWithPage : public GtkMenus {
 protected:
  void TearDown() override {
    // The window goes before the base TearDown releases and unrefs the application it belongs to.
    if (window_) gtk_window_destroy(GTK_WINDOW(window_));
    GtkMenus::TearDown();
  }

  // A window of the application with a web view showing `html`, the view focused.
  void openPage(const char* title, const char* html) {
    window_ = gtk_application_window_new(app_);
    gtk_window_set_title(GTK_WINDOW(window_), title);
    gtk_window_set_default_size(GTK_WINDOW(window_), 400, 300);
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_window_set_child(GTK_WINDOW(window_), GTK_WIDGET(view_));
    gtk_window_present(GTK_WINDOW(window_));
    // The flag is shared with a heap copy owned by the signal handler and freed by its destroy
    // notify, so a late load event never writes to a dead frame.
    auto loaded = std::make_shared<bool>(false);
    g_signal_connect_data(
        view_, "load-changed",
        G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer flag) {
          // Only the finished load sets the flag; the earlier load events are ignored.
          if (event == WEBKIT_LOAD_FINISHED) **static_cast<std::shared_ptr<bool>*>(flag) = true;
        }),
        new std::shared_ptr<bool>(loaded),
        [](gpointer flag, GClosure*) { delete static_cast<std::shared_ptr<bool>*>(flag); },
        GConnectFlags(0));
    webkit_web_view_load_html(view_, html, "about:blank");
    ASSERT_TRUE(runUntil([&] { return *loaded; }));
    // GTK focus goes to the view so edit actions reach it; the script then gives the textarea DOM
    // focus, and the comma expression makes its result 'ok'.
    gtk_widget_grab_focus(GTK_WIDGET(view_));
    evaluate("document.getElementById('field').focus(), 'ok'");
  }

  // The script's result as text. The answer is shared with the callback, which may come after
  // a timed-out wait has given up on it.
  std::string evaluate(const char* script) {
    struct Answer {
      bool done = false;
      std::string text;
    };
    // Shared with the callback, which may outlive this call when the wait times out.
    auto answer = std::make_shared<Answer>();
    webkit_web_view_evaluate_javascript(
        view_, script, -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          // The callback takes ownership of the heap copy and deletes it on return, keeping the
          // Answer alive until then.
          std::unique_ptr<std::shared_ptr<Answer>> out(static_cast<std::shared_ptr<Answer>*>(data));
          GError* error = nullptr;
          JSCValue* value =
              webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
          if (value) {
            char* text = jsc_value_to_string(value);
            (*out)->text = text;
            g_free(text);
            g_object_unref(value);
          } else {
            (*out)->text = std::string("error: ") + (error ? error->message : "?");
            g_clear_error(&error);
          }
          (*out)->done = true;
        },
        new std::shared_ptr<Answer>(answer));
    // EXPECT rather than ASSERT because the function returns a value; on a timeout it returns the
    // empty text.
    EXPECT_TRUE(runUntil([&] { return answer->done; }));
    return answer->text;
  }

  // The field's text once it equals `want`, or its last text when it never does.
  std::string fieldBecomes(const std::string& want) {
    std::string seen;
    runUntil([&] {
      // Each poll is an evaluation that runs the loop itself, so every evaluate gets its own wait
      // inside the outer one.
      seen = evaluate("document.getElementById('field').value");
      return seen == want;
    });
    return seen;
  }

  // The view is the window's child and goes with it; both are cleared in TearDown.
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
};

TEST_F(GtkMenusWithPage, EditItemsRunTheEditingCommandsInTheFocusedView) {
  installHostBar();
  openPage("menu-edit-test", "<textarea id='field'>hello</textarea>");

  // Select-all then cut empties the field; paste restores "hello", undo empties it again and redo
  // brings it back.
  activate("select-all");
  activate("cut");
  EXPECT_EQ(fieldBecomes(""), "");
  activate("paste");
  EXPECT_EQ(fieldBecomes("hello"), "hello");
  activate("undo");
  EXPECT_EQ(fieldBecomes(""), "");
  activate("redo");
  EXPECT_EQ(fieldBecomes("hello"), "hello");
  activate("select-all");
  activate("copy");
  // Paste over the selection gives "hello", and the second paste appends a copy, giving
  // "hellohello".
  activate("paste");
  activate("paste");
  EXPECT_EQ(fieldBecomes("hellohello"), "hellohello");
  // Standard items run their commands without raising menu events.
  EXPECT_TRUE(chosenIds_.empty());
}

// Types keys into the test window through the X server. xdotool needs nothing of this process
// to answer, so waiting for it here is safe; the keys are handled once the loop runs again.
void typeKeys(const std::string& keys) {
  // The window is found by its exact title, which must match the one openPage is given;
  // windowfocus --sync waits until it has focus before the keys are sent.
  std::string script =
      "id=$(xdotool search --name '^menu-keys-test$' | head -1) && "
      "xdotool windowfocus --sync \"$id\" && xdotool key --window \"$id\" " +
      keys;
  // `timeout 20` bounds the whole script, so a stuck search or key send ends the test instead of
  // hanging it.
  const char* argv[] = {"timeout", "20", "sh", "-c", script.c_str(), nullptr};
  int status = -1;
  // Runs synchronously with no output captured; GLib takes a non-const argv, hence the cast.
  ASSERT_TRUE(g_spawn_sync(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                           nullptr, nullptr, nullptr, &status, nullptr));
  // A nonzero exit from the script fails the test with the keys that were being sent.
  ASSERT_TRUE(g_spawn_check_wait_status(status, nullptr)) << "xdotool failed for " << keys;
}

// The edit shortcuts are not application accelerators: the page sees the key first, and the key
// still edits when the page leaves it alone (WebKit's own bindings, or the window's controller
// for Undo and Redo, which WebKit does not bind).
TEST_F(GtkMenusWithPage, EditKeysReachThePageFirstAndStillEdit) {
  installHostBar();
  openPage("menu-keys-test",
           "<textarea id='field'>hello</textarea><script>window.keys = [];"
           "addEventListener('keydown', e => { if (e.ctrlKey) keys.push(e.key) });</script>");
  // A condition that never holds just runs the loop for one second.
  runUntil([] { return false; }, 1);  // let the window reach the screen

  typeKeys("ctrl+a ctrl+x");
  EXPECT_EQ(fieldBecomes(""), "");
  // Two pastes after the cut give "hellohello"; ctrl+z then removes one and ctrl+shift+z puts it
  // back.
  typeKeys("ctrl+v ctrl+v");
  EXPECT_EQ(fieldBecomes("hellohello"), "hellohello");
  typeKeys("ctrl+z");
  EXPECT_EQ(fieldBecomes("hello"), "hello");
  typeKeys("ctrl+shift+z");
  EXPECT_EQ(fieldBecomes("hellohello"), "hellohello");
  // A page that takes the key for itself keeps it: no undo happens behind its back.
  evaluate("addEventListener('keydown', e => e.preventDefault()), 'ok'");
  // The cancelled ctrl+z changes nothing, so the field stays "hellohello".
  typeKeys("ctrl+z");
  std::string keysSeen;
  // Keydowns arrive asynchronously, so the log is polled; ctrl+shift+z logs "Shift" and "Z"
  // because ctrl is held when shift goes down.
  runUntil([&] { return (keysSeen = evaluate("keys.join(' ')")) == "a x v v z Shift Z z"; });
  EXPECT_EQ(keysSeen, "a x v v z Shift Z z");
  EXPECT_EQ(evaluate("document.getElementById('field').value"), "hellohello");
  EXPECT_TRUE(chosenIds_.empty());
}

TEST(MenuSections, HiddenKindsAndSeparatorsLeaveNoEmptySection) {
  using K = StandardItemKind;
  struct Case {
    std::vector<K> kinds;
    std::vector<size_t> sectionSizes;
  };
  // About, separator, Services, separator, Quit gives {About} and {Quit}: the hidden Services
  // leaves two separators that merge; leading and trailing separators add nothing, and all-hidden
  // or empty submenus give no sections.
  const std::vector<Case> cases = {
      {{K::About, K::Separator, K::Services, K::Separator, K::Quit}, {1, 1}},
      {{K::Separator, K::Separator, K::Copy, K::Separator}, {1}},
      {{K::Hide, K::HideOthers, K::ShowAll}, {}},
      {{K::Copy, K::Hide, K::Paste}, {2}},
      {{K::Cut, K::Separator, K::Services, K::Separator, K::Separator, K::Hide, K::Paste}, {1, 1}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    shell::Submenu submenu;
    for (K kind : c.kinds) {
      auto item = std::make_shared<shell::MenuItem>();
      item->kind = kind;
      submenu.items.push_back(item);
    }
    std::vector<size_t> sizes;
    // Only the size of each section is compared; the items themselves are not.
    for (const auto& section : shell::gtk::shownSections(submenu)) sizes.push_back(section.size());
    EXPECT_EQ(sizes, c.sectionSizes) << "case with " << c.kinds.size() << " entries";
  }
}

}  // namespace
}  // namespace tallyra
