#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>

#include "fatal.hpp"
#include "shell/gtk/appearance.hpp"
#include "shell/gtk/dialogs_gtk.hpp"
#include "shell/gtk/loop_state.hpp"
#include "shell/gtk/menus_gtk.hpp"
#include "shell/gtk/window.hpp"
#include "shell/shell.hpp"

namespace tallyra::shell {

namespace {

// Stands in for the dialog service when none is registered: every request is refused.
class NoDialogs final : public DialogService {
 public:
  bool request(MessageBoxRequest) override { return false; }
};

std::string displayName() {
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) return wayland;
  if (const char* x11 = std::getenv("DISPLAY"); x11 && *x11) return x11;
  return "no display is set";
}

class GtkShellApp final : public RunnableApp, public Application {
 public:
  GtkShellApp(Setup setup, std::shared_ptr<const ShellConfig> config)
      : setup_(std::move(setup)), config_(std::move(config)) {
    // The name the desktop shows for the program, and the one the menu bar's standard items use.
    g_set_application_name(config_->productName.c_str());
    app_ = gtk_application_new(config_->bundleIdentifier.c_str(), G_APPLICATION_DEFAULT_FLAGS);
    dialogs_ = setup_.dialogServiceRegistered() ? gtk::makeGtkDialogService(config_)
                                                : std::make_shared<NoDialogs>();
    menus_ = gtk::makeGtkMenuService(app_, [this](const std::string& id) { dispatchMenu(id); });
    g_signal_connect(app_, "startup", G_CALLBACK(onStartup), this);
    g_signal_connect(app_, "activate", G_CALLBACK(onActivate), this);
    g_signal_connect(app_, "shutdown", G_CALLBACK(onShutdown), this);
  }

  MenuService& menus() override { return *menus_; }
  AppHandle handle() override { return AppHandle(config_, dialogs_); }

  [[noreturn]] void run() override {
    // The host reads no command line: the loop gets none.
    int status = g_application_run(G_APPLICATION(app_), 0, nullptr);
    gtk::markLoopStopped();
    // The program's threads must be done before exit destroys what they might read.
    for (ExitHook& hook : setup_.exitHooks()) hook();
    std::exit(status);
  }

 private:
  static void onStartup(GApplication*, gpointer self) {
    gtk::markLoopRunning();
    gtk::followSystemAppearance();
    auto* app = static_cast<GtkShellApp*>(self);
    app->web_ = gtk::createWebEnvironment(app->config_);
  }

  static void onShutdown(GApplication*, gpointer self) {
    gtk::markLoopStopped();
    // Nothing may outlive the loop: the file store finishes the calls in hand and its thread ends.
    auto* app = static_cast<GtkShellApp*>(self);
    if (app->web_.files) app->web_.files->stop();
  }

  // The loop is ready: create the configured windows, then run the setup hook once. A second
  // launch of the program activates this instance again and only brings its window forward.
  static void onActivate(GtkApplication*, gpointer self) {
    auto* app = static_cast<GtkShellApp*>(self);
    if (app->window_) {
      gtk_window_present(app->window_);
      return;
    }
    for (const WindowSettings& settings : app->config_->windows) {
      if (!settings.createAtStart) continue;
      gtk::BridgeSettings bridge{app->config_, app->setup_.runKey(), settings.label, settings.label,
                                 app->setup_.dialogServiceRegistered()};
      GtkWindow* window = gtk::createWindow(app->app_, settings, app->web_, bridge);
      if (!app->window_) app->window_ = window;
    }
    SetupHook hook = std::move(app->setup_.setupHook());
    app->setup_.setupHook() = nullptr;
    if (hook) {
      Status status = hook(*app);
      if (!status)
        fatalStop("Failed to setup app: error encountered during setup hook: " +
                  status.error().describe());
    }
  }

  void dispatchMenu(const std::string& id) {
    MenuEvent event{id};
    AppHandle appHandle = handle();
    for (MenuEventHook& hook : setup_.menuEventHooks()) hook(appHandle, event);
  }

  Setup setup_;
  std::shared_ptr<const ShellConfig> config_;
  GtkApplication* app_ = nullptr;
  std::shared_ptr<DialogService> dialogs_;
  std::unique_ptr<MenuService> menus_;
  gtk::WebEnvironment web_;
  GtkWindow* window_ = nullptr;
};

}  // namespace

Result<std::unique_ptr<RunnableApp>> buildApplication(Setup setup, ShellConfig config) {
  if (!gtk_init_check()) return Error{"cannot open display: " + displayName()};
  if (!g_application_id_is_valid(config.bundleIdentifier.c_str()))
    return Error{"invalid application identifier: " + config.bundleIdentifier};
  auto shared = std::make_shared<const ShellConfig>(std::move(config));
  std::unique_ptr<RunnableApp> app = std::make_unique<GtkShellApp>(std::move(setup), shared);
  return app;
}

}  // namespace tallyra::shell
