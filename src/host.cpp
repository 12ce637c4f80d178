#include "host.hpp"

#include <cstdlib>
#include <optional>
#include <string>

#include "config.hpp"
#include "fatal.hpp"
#include "menu.hpp"
#include "shell/shell.hpp"
#include "shell/thread.hpp"
#include "update.hpp"

namespace tallyra {

namespace {

constexpr size_t kConfigThreadStack = 8 * 1024 * 1024;

// The configuration is built on a thread of its own with a large stack, and joined.
ShellConfig buildConfigOnThread() {
  std::optional<ShellConfig> config;
  auto thread = shell::NativeThread::start("tallyra-config", kConfigThreadStack,
                                           [&config] { config = buildAppContext(); });
  if (!thread) fatalStop("unable to create thread with 8MiB stack: " + thread.error().describe());
  thread->join();
  return std::move(*config);
}

}  // namespace

void hostMain() {
  shell::Setup setup = shell::Setup::withDefaults();
  setup.registerDialogService();
  setup.setSetupHook(setupApp);
  setup.addMenuEventHook(handleMenuEvent);
  setup.addExitHook([] { updateChecks().stop(kUpdateCheckStopWait); });

  ShellConfig config = buildConfigOnThread();

  auto app = shell::buildApplication(std::move(setup), std::move(config));
  if (!app) fatalStop("Tallyra failed to start: " + app.error().describe());
  app.value()->run();
  std::abort();  // run() gives the thread to the loop and ends the process itself
}

}  // namespace tallyra
