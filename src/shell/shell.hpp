#pragma once

// The window shell: the one way the host reaches the desktop. Nothing in this header names the
// toolkit; the GTK implementation lives in src/shell/gtk/.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config.hpp"
#include "result.hpp"
#include "shell/app_handle.hpp"
#include "shell/menus.hpp"

namespace tallyra::shell {

// A choice in the menu bar; only own items raise one.
struct MenuEvent {
  std::string id;
};

// The application while it starts: what the setup hook may use.
class Application {
 public:
  virtual ~Application() = default;
  virtual MenuService& menus() = 0;
  virtual AppHandle handle() = 0;
};

using SetupHook = std::function<Status(Application&)>;
using MenuEventHook = std::function<void(const AppHandle&, const MenuEvent&)>;
using ExitHook = std::function<void()>;

// How the application is to be built: services, hooks and the per-run page-bridge key.
class Setup {
 public:
  // The shell's defaults: no services, a setup hook that does nothing, no menu-event hooks, and
  // a fresh page-bridge key for this run.
  static Setup withDefaults();

  void registerDialogService() { dialogService_ = true; }
  void setSetupHook(SetupHook hook) { setupHook_ = std::move(hook); }
  void addMenuEventHook(MenuEventHook hook) { menuEventHooks_.push_back(std::move(hook)); }
  // Exit hooks run on the main thread, in the order added, once the event loop has ended and
  // before the process ends: the place to stop and wait for the program's own threads.
  void addExitHook(ExitHook hook) { exitHooks_.push_back(std::move(hook)); }

  bool dialogServiceRegistered() const { return dialogService_; }
  const std::string& runKey() const { return runKey_; }
  SetupHook& setupHook() { return setupHook_; }
  std::vector<MenuEventHook>& menuEventHooks() { return menuEventHooks_; }
  std::vector<ExitHook>& exitHooks() { return exitHooks_; }

 private:
  bool dialogService_ = false;
  SetupHook setupHook_ = [](Application&) { return Status{}; };
  std::vector<MenuEventHook> menuEventHooks_;
  std::vector<ExitHook> exitHooks_;
  std::string runKey_;
};

// A built application, ready to run.
class RunnableApp {
 public:
  virtual ~RunnableApp() = default;
  // Gives the calling (main) thread to the event loop; the process ends with the loop.
  [[noreturn]] virtual void run() = 0;
};

// Builds the application: the toolkit, its event loop on the calling thread and the registered
// services. Fails with a description when the desktop cannot be reached.
Result<std::unique_ptr<RunnableApp>> buildApplication(Setup setup, ShellConfig config);

}  // namespace tallyra::shell
