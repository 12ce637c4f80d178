// What the bridge reads from a page's message, and the run key every call must carry.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/page_message.hpp"
#include "shell/run_key.hpp"

namespace tallyra::shell {
namespace {

// Expected reading of one message: key, command and malformed note.
struct Case {
  std::string json;
  std::optional<std::string> key;
  std::optional<std::string> command;
  std::string malformed;
};

TEST(DecodePageMessage, ReadsKeyAndCommandAndNamesWhatIsWrong) {
  // Sixty-five levels of nesting exceed the reader's depth limit.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  // A hundred brackets inside a string, ending in an escaped quote, must not count as nesting.
  const std::string deepInString =
      "{\"key\":\"k\",\"command\":\"c\",\"payload\":\"" + std::string(100, '[') + "\\\"\"}";
  // Key and command are read independently: a missing or non-string value becomes nullopt, with a
  // note only when no command can be read. A lone surrogate escape, a truncated object or an empty
  // text makes the whole message not JSON.
  const Case cases[] = {
      {R"({"key":"k","command":"c","payload":{"a":[1,2]}})", "k", "c", ""},
      {R"({"command":"c","key":"k","extra":true})", "k", "c", ""},
      {R"({"key":"k"})", "k", std::nullopt, "it names no command"},
      {R"({"command":"c"})", std::nullopt, "c", ""},
      {R"({"key":7,"command":["c"]})", std::nullopt, std::nullopt, "it names no command"},
      {R"({"key":null,"command":"c"})", std::nullopt, "c", ""},
      {R"("a text")", std::nullopt, std::nullopt, "the message is not an object"},
      {R"([{"key":"k","command":"c"}])", std::nullopt, std::nullopt,
       "the message is not an object"},
      {"42", std::nullopt, std::nullopt, "the message is not an object"},
      {"", std::nullopt, std::nullopt, "the message is not JSON"},
      {R"({"key":"k","command":"c")", std::nullopt, std::nullopt, "the message is not JSON"},
      {R"({"key":"\ud800","command":"c"})", std::nullopt, std::nullopt, "the message is not JSON"},
      {deep, std::nullopt, std::nullopt, "the message is nested too deeply"},
      {deepInString, "k", "c", ""},
      {std::string(kLongestPageMessage + 1, ' '), std::nullopt, std::nullopt,
       "the message is larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json.substr(0, 80));
    PageCall call = decodePageMessage(c.json);
    EXPECT_EQ(call.key, c.key);
    EXPECT_EQ(call.command, c.command);
    EXPECT_EQ(call.malformed, c.malformed);
  }
}

// A known encoding comes first, then 64 fresh keys are drawn, each 20 characters from the Z85
// alphabet and all distinct.
TEST(RunKey, TwentyZ85CharactersNewEveryTime) {
  // The reference example of the Z85 encoding.
  const unsigned char hello[] = {0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  EXPECT_EQ(encodeZ85(hello, sizeof hello), "HelloWorld");

  const std::string alphabet =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
  std::set<std::string> keys;
  for (int i = 0; i < 64; ++i) {
    std::string key = makeRunKey();
    // Twenty characters, as Z85 writes five for every four bytes.
    EXPECT_EQ(key.size(), 20u);
    EXPECT_EQ(key.find_first_not_of(alphabet), std::string::npos) << key;
    keys.insert(key);
  }
  // A repeat among the 64 keys would shrink the set.
  EXPECT_EQ(keys.size(), 64u);
}

}  // namespace
}  // namespace tallyra::shell
