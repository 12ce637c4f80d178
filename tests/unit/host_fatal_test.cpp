// Start-up stops that can be reached without a display server.

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "host.hpp"

namespace tallyra {
namespace {

TEST(HostMainDeathTest, WithoutADisplayItStopsWithTheStartFailure) {
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        hostMain();
      },
      testing::KilledBySignal(SIGABRT), "^Tallyra failed to start: cannot open display");
}

void* blockForever(void*) {
  pause();
  return nullptr;
}

// Leaves a little room above what the process uses now, less than the 8 MiB stack needs, and
// starts the host. glibc keeps the stacks of ended threads (40 MiB at most) and hands them to new
// threads; six blocked threads with 8 MiB stacks take up any such cached stack first.
void startWithLittleAddressSpace() {
  for (int i = 0; i < 6; ++i) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 8 * 1024 * 1024);
    pthread_t thread;
    pthread_create(&thread, &attr, blockForever, nullptr);
    pthread_attr_destroy(&attr);
  }
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  rlimit limit{used + 2 * 1024 * 1024, used + 2 * 1024 * 1024};
  setrlimit(RLIMIT_AS, &limit);
  hostMain();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(HostMainDeathTest, WhenTheConfigurationThreadCannotBeCreatedItStops) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
  EXPECT_EXIT(startWithLittleAddressSpace(), testing::KilledBySignal(SIGABRT),
              "^unable to create thread with 8MiB stack: ");
}

}  // namespace
}  // namespace tallyra
