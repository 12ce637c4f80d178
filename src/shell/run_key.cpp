#include "shell/run_key.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>

#include "fatal.hpp"

namespace tallyra::shell {

namespace {
constexpr char kZ85[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
}

std::string encodeZ85(const unsigned char* bytes, size_t count) {
  std::string text;
  text.reserve(count / 4 * 5);
  for (size_t i = 0; i + 4 <= count; i += 4) {
    uint32_t value = (uint32_t{bytes[i]} << 24) | (uint32_t{bytes[i + 1]} << 16) |
                     (uint32_t{bytes[i + 2]} << 8) | uint32_t{bytes[i + 3]};
    char group[5];
    for (int j = 4; j >= 0; --j) {
      group[j] = kZ85[value % 85];
      value /= 85;
    }
    text.append(group, 5);
  }
  return text;
}

std::string makeRunKey() {
  std::array<unsigned char, 16> bytes{};
  size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      fatalStop("cannot read random bytes for the page bridge key");
    }
    filled += static_cast<size_t>(got);
  }
  return encodeZ85(bytes.data(), bytes.size());
}

}  // namespace tallyra::shell
