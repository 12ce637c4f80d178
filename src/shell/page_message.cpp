/*
 * Turns the text a page posts to the bridge into a PageCall, rejecting text past the size bound
 * and then past the nesting bound before the JSON reader ever sees it. Each rejection fills only
 * `malformed`.
 */
#include "shell/page_message.hpp"

#include <nlohmann/json.hpp>

namespace tallyra::shell {

namespace {

// The JSON reader builds a tree recursively, so depth is checked on the raw text first: a
// hostile page must not be able to exhaust the stack with "[[[[...".
bool nestedTooDeeply(std::string_view text) {
  // Brackets inside strings are skipped, and a backslash makes the next character plain, so a
  // quoted "[" adds no depth. With a bound of 64, the 65th open bracket returns true; unbalanced
  // text is left for the parser to reject.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestPageMessage) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::optional<std::string> textField(const nlohmann::json& message, const char* name) {
  auto field = message.find(name);
  // A field of another type counts as absent, the same as a missing one.
  if (field == message.end() || !field->is_string()) return std::nullopt;
  return field->get<std::string>();
}

}  // namespace

PageCall oversizedPageMessage() {
  PageCall call;
  call.malformed = "the message is larger than " + std::to_string(kLongestPageMessage) + " bytes";
  return call;
}

PageCall deepPageMessage() {
  PageCall call;
  call.malformed = "the message is nested too deeply";
  return call;
}

PageCall decodePageMessage(std::string_view json) {
  // The size check comes first, so the depth scan never runs over more than 1 MiB.
  if (json.size() > kLongestPageMessage) return oversizedPageMessage();
  if (nestedTooDeeply(json)) return deepPageMessage();
  PageCall call;
  nlohmann::json message = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (message.is_discarded()) {
    call.malformed = "the message is not JSON";
    return call;
  }
  if (!message.is_object()) {
    call.malformed = "the message is not an object";
    return call;
  }
  call.key = textField(message, "key");
  call.command = textField(message, "command");
  if (!call.command) call.malformed = "it names no command";
  return call;
}

}  // namespace tallyra::shell
