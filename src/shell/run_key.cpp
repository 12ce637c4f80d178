/*
 * Makes keys for this run from 16 bytes of getrandom, written either as Z85 or as hexadecimal.
 */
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
  // Each whole group of 4 bytes is read big-endian and becomes 5 base-85 digits, most significant
  // first because j counts down. 16 bytes give 4 groups and 20 characters, which the reserve
  // already holds.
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

namespace {

std::array<unsigned char, 16> randomKeyBytes() {
  std::array<unsigned char, 16> bytes{};
  size_t filled = 0;
  // getrandom may return fewer bytes than asked, so the loop goes on from `filled`. EINTR is
  // retried, and any other error goes to fatalStop.
  while (filled < bytes.size()) {
    ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      fatalStop("cannot read random bytes for a key of this run");
    }
    filled += static_cast<size_t>(got);
  }
  return bytes;
}

}  // namespace

std::string makeRunKey() {
  auto bytes = randomKeyBytes();
  return encodeZ85(bytes.data(), bytes.size());
}

std::string makeHexKey() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : randomKeyBytes()) {
    // The high nibble comes first: the byte 0xA7 becomes "a7".
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 15]);
  }
  return text;
}

}  // namespace tallyra::shell
