/*
 * Queues tasks from any thread onto GLib's default main context while the loop is marked running;
 * markLoopRunning also records which thread counts as the main one. Each task is boxed on the
 * heap, run once, and freed by GLib.
 */
#include "shell/main_thread.hpp"

#include <glib.h>

#include <atomic>
#include <memory>

#include "shell/gtk/loop_state.hpp"

namespace tallyra::shell {

namespace {

std::atomic<bool> loopRunning{false};
std::atomic<GThread*> mainThread{nullptr};

gboolean runTask(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void freeTask(gpointer data) {
  delete static_cast<std::function<void()>*>(data);
}

}  // namespace

bool postToMainThread(std::function<void()> task) {
  // Before the loop is marked running or after it is marked stopped, the task is dropped and false
  // is returned.
  if (!loopRunning.load()) return false;
  auto* owned = new std::function<void()>(std::move(task));
  g_main_context_invoke_full(g_main_context_default(), G_PRIORITY_DEFAULT, runTask, owned,
                             freeTask);
  return true;
}

bool onMainThread() {
  return mainThread.load() == g_thread_self();
}

namespace gtk {

void markLoopRunning() {
  mainThread.store(g_thread_self());
  loopRunning.store(true);
}

void markLoopStopped() {
  loopRunning.store(false);
}

}  // namespace gtk

}  // namespace tallyra::shell
