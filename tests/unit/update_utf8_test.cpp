/*
 * Checks the lossy UTF-8 decoder and the validity check against one table of byte strings, each
 * paired with the text it should decode to. Every row goes through both functions, so the table
 * also requires that a string counts as valid exactly when decoding leaves it unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "utf8.hpp"

namespace tallyra {
namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

struct Case {
  std::string bytes;
  std::string text;
  const char* why;
};

TEST(DecodeUtf8Lossy, ReplacesEachMaximalSubpartOnce) {
  const Case cases[] = {
      {"", "", "empty"},
      {"0.2.0", "0.2.0", "ASCII unchanged"},
      {"Обновление \xF0\x9F\x98\x80", "Обновление \xF0\x9F\x98\x80", "well-formed kept"},
      {"\xEF\xBB\xBF{}", "\xEF\xBB\xBF{}", "a byte-order mark is text, not removed"},
      {"a\xFF"
       "b",
       "a" + R + "b", "byte that never starts a sequence"},
      {"\x80\x80", R + R, "lone continuation bytes, one each"},
      {"\xC0\xAF", R + R, "C0 is never valid: two replacements"},
      {"\xE0\x80\xAF", R + R + R, "overlong three-byte form: E0 then 80 are separate"},
      {"\xED\xA0\x80", R + R + R, "surrogate: ED then A0 are separate"},
      {"\xF4\x90\x80\x80", R + R + R + R, "past U+10FFFF"},
      {"\xF5\x80", R + R, "F5 never starts a sequence"},
      {"\xE2\x82", R, "truncated at the end: one replacement"},
      {"\xE2\x82"
       "x",
       R + "x", "truncated before ASCII"},
      {"\xF0\x9F\x98"
       "\xF0\x9F\x98\x80",
       R + "\xF0\x9F\x98\x80", "truncated before a good one"},
      {"\xE2\x28\xA1", R + "(" + R, "bad second byte"},
      {"0.2.0\xFF", "0.2.0" + R, "trailing junk"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeUtf8Lossy(c.bytes), c.text) << c.why;
    // The expected validity is derived rather than listed: "\xC0\xAF" decodes to two replacements,
    // which differs from the input, so it must be invalid, while the byte-order-mark row decodes
    // unchanged and must be valid.
    EXPECT_EQ(isValidUtf8(c.bytes), c.bytes == c.text) << c.why;
  }
}

}  // namespace
}  // namespace tallyra
