/*
 * Runs one fuzz input through message reading and judging, and aborts when a rule on the outcome
 * breaks. The first byte picks one of three callers; the rest is decoded as the page's message and
 * judged against the shipped permissions with kFuzzRunKey. Permissions and callers are statics
 * built once per process. The verdict's number is returned so a driver can tally which steps the
 * inputs reach.
 */
#include "permissions_message_fuzz.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "documents.hpp"
#include "permissions.hpp"
#include "shell/page_message.hpp"

namespace {

// Aborts so that a broken rule crashes both under libFuzzer and in the gtest driver.
void require(bool condition, const char* rule) {
  if (condition) return;
  std::fprintf(stderr, "page message fuzz: broken rule: %s\n", rule);
  std::abort();
}

}  // namespace

int fuzzPageMessage(const uint8_t* data, size_t size) {
  using namespace tallyra;
  static const PagePermissions permissions = buildPagePermissions();
  static constexpr std::array<std::string_view, 1> schemes{kAppScheme};
  // There is no byte to pick a caller from.
  if (size == 0) return -1;

  // The first byte picks the calling page; the rest is the message.
  static const Caller callers[] = {
      {std::string(kAppOrigin) + "/index.html", "main", "main"},
      {"https://tallyra.example/", "main", "main"},
      {"", "main", "main"},
  };
  // The third caller's empty URL counts as not local.
  const Caller& caller = callers[data[0] % std::size(callers)];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  PageCall call = shell::decodePageMessage(text);
  Judgement judged = judgePageCall(call, caller, BridgeRun{kFuzzRunKey, schemes}, permissions);

  const bool rightKey = call.key && *call.key == kFuzzRunKey;
  if (!rightKey) require(judged.verdict == Verdict::Dropped, "a call without the key is dropped");
  if (judged.verdict == Verdict::Accepted)
    require(call.command == kDataChannelFetch && call.malformed.empty(),
            "only the data-channel fetch is accepted");
  if (judged.verdict == Verdict::Dropped) {
    require(judged.message.find('\n') == std::string::npos, "a drop is logged on one line");
    require(judged.message.size() < 200, "a drop's log line is short");
  } else {
    require(!judged.message.empty() || judged.verdict == Verdict::Accepted, "a refusal says why");
  }
  return static_cast<int>(judged.verdict);
}

#ifdef TALLYRA_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzPageMessage(data, size);
  return 0;
}
#endif
