#include "utf8.hpp"

#include <cstdint>

namespace tallyra {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence that starts at `pos`, or the length of its maximal subpart
// (at least 1) when it is ill-formed; `valid` tells which.
size_t scanSequence(std::string_view bytes, size_t pos, bool& valid) {
  auto byteAt = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  uint8_t lead = byteAt(pos);
  valid = true;
  if (lead < 0x80) return 1;

  size_t length = 0;
  uint8_t secondLow = 0x80;
  uint8_t secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
    if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;   // no overlong forms
    if (lead == 0xF4) secondHigh = 0x8F;  // nothing past U+10FFFF
  } else {
    valid = false;  // a continuation byte, C0, C1 or F5..FF: nothing can start here
    return 1;
  }

  for (size_t i = 1; i < length; ++i) {
    if (pos + i >= bytes.size()) {
      valid = false;
      return i;
    }
    uint8_t low = i == 1 ? secondLow : 0x80;
    uint8_t high = i == 1 ? secondHigh : 0xBF;
    uint8_t b = byteAt(pos + i);
    if (b < low || b > high) {
      valid = false;
      return i;
    }
  }
  return length;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    bool valid = false;
    pos += scanSequence(bytes, pos, valid);
    if (!valid) return false;
  }
  return true;
}

std::string decodeUtf8Lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  size_t pos = 0;
  size_t runStart = 0;  // start of the well-formed run not yet copied
  while (pos < bytes.size()) {
    bool valid = false;
    size_t length = scanSequence(bytes, pos, valid);
    if (!valid) {
      text.append(bytes.substr(runStart, pos - runStart));
      text.append(kReplacement);
      runStart = pos + length;
    }
    pos += length;
  }
  text.append(bytes.substr(runStart));
  return text;
}

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace tallyra
