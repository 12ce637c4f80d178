#include "version.hpp"

#include <limits>

namespace tallyra {

namespace {

// One dot-separated piece as a number. Anything that is not a plain run of ASCII digits (after at
// most one leading "+") counts as 0, and so does a value too large for 64 bits: a feed with an odd
// version must never look newer by accident of how it is spelled.
uint64_t pieceValue(std::string_view piece) {
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty()) return 0;  // also the lone "+"
  uint64_t value = 0;
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  for (char c : piece) {
    if (c < '0' || c > '9') return 0;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (kMax - digit) / 10) return 0;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

VersionKey parseVersion(std::string_view text) {
  VersionKey key;
  while (true) {
    size_t dot = text.find('.');
    key.push_back(pieceValue(text.substr(0, dot)));
    if (dot == std::string_view::npos) return key;
    text.remove_prefix(dot + 1);
  }
}

bool isNewerVersion(std::string_view remote, std::string_view current) {
  VersionKey a = parseVersion(remote);
  VersionKey b = parseVersion(current);
  // Lexicographic order of the lists is exactly the rule: the first differing element decides,
  // and when one list is a prefix of the other the longer one is greater.
  return a > b;
}

}  // namespace tallyra
