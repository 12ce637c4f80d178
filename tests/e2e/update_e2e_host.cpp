// The host with its real window, shell and dialog service, for the end-to-end test of the
// message boxes. It differs from the product only in its setup hook:
//
//   update_e2e_host dialogs       drives the dialog service from a thread of its own and checks
//                                 each box on the X display, answering it with keys as a user
//                                 does. It exits 0 when every step held, 1 otherwise.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "config.hpp"
#include "shell/main_thread.hpp"
#include "shell/shell.hpp"
#include "shell/thread.hpp"
#include "support/host_process.hpp"
#include "update.hpp"

namespace {

using namespace std::chrono_literals;
using tallyra::shell::AppHandle;
using tallyra::shell::MessageBoxRequest;

using tallyra::e2e::Window;
using tallyra::e2e::XServer;

// Waits (bounded) for a visible window with this title that is not in `known`.
std::optional<Window> waitForNewWindow(const XServer& x, const std::string& title,
                                       const std::set<Window>& known = {}) {
  return x.waitForWindow(title, 15s, known);
}

bool waitUntilGone(const XServer& x, Window window, const std::string& title) {
  return tallyra::e2e::waitUntil(
      [&] {
        for (Window shown : x.windowsTitled(title))
          if (shown == window) return false;
        return true;
      },
      15s);
}

bool hasState(const XServer& x, Window window, const std::string& part) {
  for (const std::string& state : x.states(window))
    if (state.find(part) != std::string::npos) return true;
  return false;
}

// What a box's completion callback saw.
class Answer {
 public:
  std::function<void(bool)> callback() {
    return [this](bool confirmed) {
      std::lock_guard lock(mutex_);
      confirmed_ = confirmed;
      onMain_ = tallyra::shell::onMainThread();
      ++calls_;
      changed_.notify_all();
    };
  }
  bool wait() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 15s, [&] { return calls_ > 0; });
  }
  bool confirmed() {
    std::lock_guard lock(mutex_);
    return confirmed_;
  }
  bool onMain() {
    std::lock_guard lock(mutex_);
    return onMain_;
  }
  int calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool confirmed_ = false;
  bool onMain_ = true;
  int calls_ = 0;
};

std::atomic<int> failures{0};

void expect(bool condition, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", condition ? "ok" : "FAILED", what.c_str());
  if (!condition) ++failures;
}

MessageBoxRequest confirmBox(const std::string& title, Answer& answer) {
  MessageBoxRequest box;
  box.title = title;
  box.message = "Проверочное сообщение";
  box.buttons = tallyra::shell::ConfirmButtons{"Скачать", "Позже"};
  box.onClose = answer.callback();
  return box;
}

// Opens one confirm box, answers it with `key`, and checks what the callback learnt.
void answerWith(const XServer& x, AppHandle app, const std::string& key, bool expectConfirmed) {
  const std::string title = "Проверка " + key;
  Answer answer;
  auto start = std::chrono::steady_clock::now();
  bool handed = app.dialogs().request(confirmBox(title, answer));
  expect(handed && std::chrono::steady_clock::now() - start < 1s,
         key + ": request returns at once");
  std::optional<Window> id = waitForNewWindow(x, title);
  expect(id.has_value(), key + ": the box appears");
  if (!id) return;
  expect(!x.transientFor(*id), key + ": the box has no parent window");
  expect(!hasState(x, *id, "MODAL"), key + ": the box is not modal");
  expect(answer.calls() == 0, key + ": nothing is answered before the user acts");
  x.pressKey(*id, key);
  expect(answer.wait(), key + ": the callback runs");
  expect(answer.confirmed() == expectConfirmed,
         key + ": confirmed is " + (expectConfirmed ? "true" : "false"));
  expect(!answer.onMain(), key + ": the callback runs off the main thread");
  expect(waitUntilGone(x, *id, title), key + ": the box closes");
  std::this_thread::sleep_for(300ms);
  expect(answer.calls() == 1, key + ": the callback runs once");
}

void dialogScenario(AppHandle app) {
  XServer x;
  // The main window must be up first, so that its title can be told apart from a box's.
  std::optional<Window> mainWindow = waitForNewWindow(x, "Tallyra");
  expect(mainWindow.has_value(), "the main window appears");

  answerWith(x, app, "Return", true);
  answerWith(x, app, "Escape", false);

  // A box without a title takes the product name; its single OK button confirms.
  {
    Answer answer;
    MessageBoxRequest box;
    box.message = "Только OK";
    box.onClose = answer.callback();
    app.dialogs().request(std::move(box));
    std::optional<Window> id =
        waitForNewWindow(x, "Tallyra", mainWindow ? std::set{*mainWindow} : std::set<Window>{});
    expect(id.has_value(), "an untitled box is titled with the product name");
    if (id) {
      x.pressKey(*id, "Return");
      expect(answer.wait() && answer.confirmed(), "OK confirms");
    }
  }

  // Two boxes at once, and a callback that waits (like the opener) holds up neither the event
  // loop nor the other box.
  {
    Answer first;
    Answer second;
    std::atomic<bool> release{false};
    std::atomic<bool> loopRan{false};
    MessageBoxRequest slow = confirmBox("Первое окно", first);
    slow.onClose = [&, record = first.callback()](bool confirmed) {
      record(confirmed);
      for (int i = 0; i < 150 && !release; ++i) std::this_thread::sleep_for(100ms);
    };
    app.dialogs().request(std::move(slow));
    app.dialogs().request(confirmBox("Второе окно", second));
    std::optional<Window> one = waitForNewWindow(x, "Первое окно");
    std::optional<Window> two = waitForNewWindow(x, "Второе окно");
    expect(one && two, "two boxes are open together");
    if (one && two) {
      x.pressKey(*one, "Return");
      expect(first.wait(), "the first box answers");
      tallyra::shell::postToMainThread([&] { loopRan = true; });
      auto deadline = std::chrono::steady_clock::now() + 10s;
      while (!loopRan && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
      expect(loopRan.load(), "the event loop runs while a callback waits");
      x.pressKey(*two, "Escape");
      expect(second.wait() && !second.confirmed(), "the second box answers while the first waits");
    }
    release = true;
    std::this_thread::sleep_for(200ms);
  }

  std::fprintf(stderr, "%s\n", failures == 0 ? "ALL OK" : "SOME STEPS FAILED");
  std::fflush(stderr);
  _exit(failures == 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode != "dialogs") {
    std::fprintf(stderr, "usage: update_e2e_host dialogs\n");
    return 2;
  }
  tallyra::shell::Setup setup = tallyra::shell::Setup::withDefaults();
  setup.registerDialogService();
  setup.setSetupHook([](tallyra::shell::Application& app) -> tallyra::Status {
    AppHandle handle = app.handle();
    auto thread = tallyra::shell::NativeThread::start("tallyra-e2e", 2 * 1024 * 1024,
                                                      [handle] { dialogScenario(handle); });
    if (!thread) return thread.error();
    thread->detach();
    return {};
  });
  auto app = tallyra::shell::buildApplication(std::move(setup), tallyra::buildAppContext());
  if (!app) {
    std::fprintf(stderr, "%s\n", app.error().describe().c_str());
    return 1;
  }
  app.value()->run();
}
