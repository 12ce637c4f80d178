/*
 * Parses and prints semantic version strings of the form major.minor.patch, with an optional "-"
 * pre-release part and "+" build part. parseSemVer first cuts the build metadata off at the first
 * '+'. It then cuts the pre-release off at the first '-' of what remains and checks each part with
 * validIdentifiers. Finally it splits the core at exactly two dots and hands each number to
 * parseCore. toString joins the same pieces in the same order and leaves out empty parts. Every
 * failure is an Error whose message names the part at fault.
 */
#include "config.hpp"

#include <charconv>

namespace tallyra {

namespace {

bool isAlnumOrHyphen(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// Checks one dot-separated list of identifiers (pre-release or build metadata).
bool validIdentifiers(std::string_view text, bool numericNoLeadingZero) {
  // An empty list is refused, so "1.0.0-" and "1.0.0+" both fail.
  if (text.empty()) return false;
  size_t start = 0;
  while (true) {
    size_t end = text.find('.', start);
    std::string_view id =
        text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    // Two dots in a row, or a dot at either end (as in "alpha..1" or "rc."), give an empty
    // identifier.
    if (id.empty()) return false;
    bool allDigits = true;
    for (char c : id) {
      if (!isAlnumOrHyphen(c)) return false;
      if (c < '0' || c > '9') allDigits = false;
    }
    // Only all-digit identifiers are held to this rule: "01" fails, while "0", "0a" and "01a"
    // pass.
    if (numericNoLeadingZero && allDigits && id.size() > 1 && id[0] == '0') return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

Result<uint64_t> parseCore(std::string_view piece, std::string_view what) {
  if (piece.empty()) return Error{"empty " + std::string(what) + " version number"};
  // A lone "0" passes, but "07" is refused before from_chars ever sees it.
  if (piece.size() > 1 && piece[0] == '0')
    return Error{"invalid leading zero in " + std::string(what) + " version number"};
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (ec == std::errc::result_out_of_range)
    return Error{std::string(what) + " version number too large"};
  // from_chars stops at the first non-digit, so "1x" leaves `end` short. Input with no leading
  // digit sets an error code.
  if (ec != std::errc{} || end != piece.data() + piece.size())
    return Error{"unexpected character in " + std::string(what) + " version number"};
  return value;
}

}  // namespace

std::string SemVer::toString() const {
  std::string text =
      std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  if (!preRelease.empty()) text += "-" + preRelease;
  if (!build.empty()) text += "+" + build;
  return text;
}

Result<SemVer> parseSemVer(std::string_view text) {
  SemVer version;
  std::string_view rest = text;
  // Build metadata is split off first because it may hold '-': "1.0.0+build-7" keeps "build-7" as
  // build metadata and has no pre-release.
  if (size_t plus = rest.find('+'); plus != std::string_view::npos) {
    version.build = std::string(rest.substr(plus + 1));
    if (!validIdentifiers(version.build, false)) return Error{"invalid build metadata"};
    rest = rest.substr(0, plus);
  }
  if (size_t minus = rest.find('-'); minus != std::string_view::npos) {
    version.preRelease = std::string(rest.substr(minus + 1));
    if (!validIdentifiers(version.preRelease, true)) return Error{"invalid pre-release identifier"};
    rest = rest.substr(0, minus);
  }
  size_t dot1 = rest.find('.');
  if (dot1 == std::string_view::npos) return Error{"expected major.minor.patch"};
  size_t dot2 = rest.find('.', dot1 + 1);
  if (dot2 == std::string_view::npos) return Error{"expected major.minor.patch"};
  if (rest.find('.', dot2 + 1) != std::string_view::npos)
    return Error{"unexpected fourth version number"};
  auto major = parseCore(rest.substr(0, dot1), "major");
  if (!major) return major.error();
  auto minor = parseCore(rest.substr(dot1 + 1, dot2 - dot1 - 1), "minor");
  if (!minor) return minor.error();
  auto patch = parseCore(rest.substr(dot2 + 1), "patch");
  if (!patch) return patch.error();
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

}  // namespace tallyra
