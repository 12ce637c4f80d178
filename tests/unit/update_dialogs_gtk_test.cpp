#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "shell/gtk/dialogs_gtk.hpp"

namespace tallyra::shell::gtk {
namespace {

// With no event loop running (before it starts, or after it stopped) nothing can take a box
// over: the request is refused at once and its callback never runs.
TEST(GtkDialogService, RefusesRequestsWhileNoEventLoopRuns) {
  auto config = std::make_shared<ShellConfig>();
  config->productName = "Tallyra";
  std::shared_ptr<DialogService> dialogs = makeGtkDialogService(config);
  std::atomic<int> calls{0};
  MessageBoxRequest box;
  box.message = "Не будет показано";
  box.onClose = [&calls](bool) { ++calls; };
  EXPECT_FALSE(dialogs->request(box));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(calls.load(), 0);
}

}  // namespace
}  // namespace tallyra::shell::gtk
