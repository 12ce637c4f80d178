// A bounded, repeatable fuzz run over the message the bridge receives, for builds without
// libFuzzer: seeds that reach every step of judging, mutated with bytes and with fragments of
// messages, and fed through the same checks as the libFuzzer target.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "permissions.hpp"
#include "permissions_message_fuzz.hpp"

namespace {

const std::string kKey = kFuzzRunKey;

const std::vector<std::string> kSeeds = {
    R"({"key":")" + kKey + R"(","command":"shell:windows|inner-size","payload":null})",
    R"({"key":")" + kKey + R"(","command":"shell:data-channel|fetch","payload":{"id":1}})",
    R"({"key":")" + kKey + R"(","command":"system-dialogs|message","payload":{"message":"x"}})",
    R"({"key":")" + kKey + R"(","command":"no-such-command"})",
    R"({"key":"AAAAAAAAAAAAAAAAAAAA","command":"shell:windows|inner-size"})",
    R"({"command":"shell:data-channel|fetch"})",
    R"(["a",1,{"key":null}])",
    R"("text")",
};

const std::vector<std::string> kFragments = {
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "\"",
    "\\",
    "\\u0000",
    "\\ud800",
    "null",
    "true",
    "1e999",
    R"("key":)",
    R"("command":)",
    "\"" + kKey + "\"",
    "|",
    "shell:data-channel|fetch",
    "shell:windows|",
    "system-dialogs|message",
    std::string(300, 'a'),
    std::string(70, '['),
    "\xff\xfe",
    std::string(1, '\0'),
};

std::string mutate(std::string input, std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 4);
  const int steps = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < steps; ++i) {
    size_t at = input.empty() ? 0 : random() % (input.size() + 1);
    switch (kind(random)) {
      case 0:  // flip a byte
        if (!input.empty()) input[at % input.size()] ^= static_cast<char>(1 << (random() % 8));
        break;
      case 1:  // drop a run of bytes
        if (!input.empty()) input.erase(at % input.size(), 1 + random() % 8);
        break;
      case 2:  // insert a fragment of a message
        input.insert(at, kFragments[random() % kFragments.size()]);
        break;
      case 3:  // insert a random byte
        input.insert(at, 1, static_cast<char>(random() & 0xff));
        break;
      default: {  // splice the tail of another seed after the head of this input
        const std::string& other = kSeeds[random() % kSeeds.size()];
        input = input.substr(0, at) + other.substr(random() % (other.size() + 1));
        break;
      }
    }
  }
  return input;
}

int feed(char caller, const std::string& message) {
  std::string input = caller + message;
  return fuzzPageMessage(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

TEST(PageMessageFuzz, NoCrashAndNothingButTheFetchIsEverAccepted) {
  std::mt19937 random(20261216);
  for (const std::string& seed : kSeeds)
    for (char caller = 0; caller < 3; ++caller) feed(caller, seed);
  std::map<int, int> verdicts;
  for (int round = 0; round < 100000; ++round) {
    std::string input = mutate(kSeeds[random() % kSeeds.size()], random);
    ++verdicts[feed(static_cast<char>(random() % 3), input)];
  }
  // The mutated inputs reach every step of judging, not only the reader's rejections.
  for (tallyra::Verdict verdict : {tallyra::Verdict::Dropped, tallyra::Verdict::Refused,
                                   tallyra::Verdict::NotFound, tallyra::Verdict::Accepted})
    EXPECT_GT(verdicts[static_cast<int>(verdict)], 100) << static_cast<int>(verdict);
}

}  // namespace
