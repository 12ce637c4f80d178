#pragma once

#include <pthread.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "result.hpp"

namespace tallyra::shell {

// An operating-system thread with a chosen stack size. std::thread cannot set one.
class NativeThread {
 public:
  NativeThread() = default;
  NativeThread(NativeThread&& other) noexcept;
  NativeThread& operator=(NativeThread&& other) noexcept;
  NativeThread(const NativeThread&) = delete;
  NativeThread& operator=(const NativeThread&) = delete;
  ~NativeThread();  // a thread still joinable here is detached

  // Starts `body` on a new thread. `name` is shown by debuggers and ps (at most 15 bytes are
  // kept). The error carries the operating system's description.
  static Result<NativeThread> start(std::string name, size_t stackSize, std::function<void()> body);

  void join();
  // Waits at most `limit` for the thread to end; true when it has ended and is joined.
  bool joinWithin(std::chrono::milliseconds limit);
  void detach();
  bool joinable() const { return joinable_; }

 private:
  pthread_t thread_{};
  bool joinable_ = false;
};

}  // namespace tallyra::shell
