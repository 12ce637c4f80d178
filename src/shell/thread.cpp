/*
 * Starts pthreads with a chosen stack size and owns each one through a move-only handle. The name
 * and body reach the new thread in a heap Start, which threadMain frees once the body returns.
 * joinable_ is cleared by join, by a successful joinWithin, by detach and by a move, so each
 * thread is joined or detached only once.
 */
#include "shell/thread.hpp"

#include <cstring>
#include <ctime>
#include <memory>

namespace tallyra::shell {

namespace {

struct Start {
  std::string name;
  std::function<void()> body;
};

void* threadMain(void* raw) {
  std::unique_ptr<Start> start(static_cast<Start*>(raw));
  if (!start->name.empty()) {
    // Linux keeps at most 15 bytes of a thread name plus its terminator and refuses longer names,
    // hence the cut.
    std::string shortName = start->name.substr(0, 15);
    pthread_setname_np(pthread_self(), shortName.c_str());
  }
  start->body();
  return nullptr;
}

}  // namespace

NativeThread::NativeThread(NativeThread&& other) noexcept
    : thread_(other.thread_), joinable_(other.joinable_) {
  other.joinable_ = false;
}

NativeThread& NativeThread::operator=(NativeThread&& other) noexcept {
  if (this != &other) {
    if (joinable_) detach();
    thread_ = other.thread_;
    joinable_ = other.joinable_;
    other.joinable_ = false;
  }
  return *this;
}

NativeThread::~NativeThread() {
  if (joinable_) detach();
}

Result<NativeThread> NativeThread::start(std::string name, size_t stackSize,
                                         std::function<void()> body) {
  pthread_attr_t attr;
  if (int rc = pthread_attr_init(&attr); rc != 0) return Error{std::strerror(rc)};
  if (int rc = pthread_attr_setstacksize(&attr, stackSize); rc != 0) {
    pthread_attr_destroy(&attr);
    return Error{std::strerror(rc)};
  }
  // threadMain takes ownership of the payload only if pthread_create succeeds; otherwise it is
  // deleted below.
  auto* payload = new Start{std::move(name), std::move(body)};
  NativeThread thread;
  int rc = pthread_create(&thread.thread_, &attr, threadMain, payload);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    delete payload;
    return Error{std::strerror(rc)};
  }
  thread.joinable_ = true;
  return thread;
}

void NativeThread::join() {
  if (!joinable_) return;
  pthread_join(thread_, nullptr);
  joinable_ = false;
}

bool NativeThread::joinWithin(std::chrono::milliseconds limit) {
  if (!joinable_) return true;
  // pthread_timedjoin_np takes a deadline on the realtime clock.
  timespec deadline{};
  clock_gettime(CLOCK_REALTIME, &deadline);
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(limit - seconds);
  // For example, a limit of 1500 ms gives 1 s and 500000000 ns. Added to a tv_nsec of 700000000
  // this passes one second, and the carry leaves tv_sec up by 2 and tv_nsec at 200000000.
  deadline.tv_sec += static_cast<time_t>(seconds.count());
  deadline.tv_nsec += static_cast<long>(nanoseconds.count());
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  // On a timeout or any other failure the thread stays joinable, so the caller can still join or
  // detach it.
  if (pthread_timedjoin_np(thread_, nullptr, &deadline) != 0) return false;
  joinable_ = false;
  return true;
}

void NativeThread::detach() {
  if (!joinable_) return;
  pthread_detach(thread_);
  joinable_ = false;
}

}  // namespace tallyra::shell
