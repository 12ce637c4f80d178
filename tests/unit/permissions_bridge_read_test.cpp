// Reading a posted message as a call, with the JavaScript engine the bridge uses: an object is
// measured where it lies, and one past the bridge's bounds is never turned into text.

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/page_bridge.hpp"
#include "shell/page_message.hpp"

namespace tallyra::shell::gtk {
namespace {

const std::string kTooLarge = "the message is larger than 1048576 bytes";
const std::string kTooDeep = "the message is nested too deeply";

class ReadPageMessage : public ::testing::Test {
 protected:
  // The call read from the value of a JavaScript expression.
  PageCall read(const std::string& expression) {
    GObjectPtr<JSCValue> value(jsc_context_evaluate(context(), expression.c_str(), -1));
    EXPECT_EQ(jsc_context_get_exception(context()), nullptr) << expression;
    return readPageMessage(value.get());
  }

  // One context for the whole run, never released, as WebKit keeps the one that holds posted
  // messages in the host. Releasing the engine's last context from the sanitized build makes
  // UBSan's vptr check misread libstdc++ code that the engine and this program share.
  static JSCContext* context() {
    static JSCContext* const shared = jsc_context_new();
    return shared;
  }
};

// `{"command":"c","payload":"…"}` takes 28 bytes besides the payload's characters.
std::string callWithPayloadOf(size_t length) {
  return "({command: 'c', payload: 'x'.repeat(" + std::to_string(length - 28) + ")})";
}

// `{"command":"c","payload":[…]}` nests `arrays` arrays in the top-level object.
std::string callNestedIn(int arrays) {
  return "(() => { let v = []; for (let i = 1; i < " + std::to_string(arrays) +
         "; ++i) v = [v]; return {command: 'c', payload: v}; })()";
}

TEST_F(ReadPageMessage, ReadsCallsWithinTheBoundsAndRefusesTheRestUnconverted) {
  struct Case {
    const char* why;
    std::string expression;
    std::string malformed;  // empty: read as the call {key: "k"?, command: "c"}
  } cases[] = {
      {"a call", "({key: 'k', command: 'c', payload: {a: [1, 'two', null, true]}})", ""},
      {"members that JSON leaves out", "({key: 'k', command: 'c', gone: undefined})", ""},
      {"exactly the largest message", callWithPayloadOf(kLongestPageMessage), ""},
      {"one byte more", callWithPayloadOf(kLongestPageMessage + 1), kTooLarge},
      {"fifty mebibytes of text", callWithPayloadOf(50 << 20), kTooLarge},
      {"an array of the greatest length", "({command: 'c', payload: new Array(4294967295)})",
       kTooLarge},
      {"many short texts", "({command: 'c', payload: new Array(1 << 20).fill('abcdefgh')})",
       kTooLarge},
      {"a wide object",
       "(() => { const o = {command: 'c'}; for (let i = 0; i < 300000; ++i) o['k' + i] = i; "
       "return o; })()",
       kTooLarge},
      {"a large typed array", "({command: 'c', payload: new Uint8Array(1 << 20)})", kTooLarge},
      {"the deepest message", callNestedIn(kDeepestPageMessage - 1), ""},
      {"one level deeper", callNestedIn(kDeepestPageMessage), kTooDeep},
      {"a cycle", "(() => { const o = {command: 'c'}; o.self = o; return o; })()", kTooDeep},
      {"no JSON form", "({key: 'k', command: 'c', n: 1n})", "the message is not JSON"},
      {"a text", "'x'.repeat(1 << 24)", "the message is not an object"},
      {"a number", "42", "the message is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    PageCall call = read(c.expression);
    EXPECT_EQ(call.malformed, c.malformed);
    if (!c.malformed.empty()) {
      EXPECT_FALSE(call.key.has_value());
      continue;
    }
    EXPECT_EQ(call.command, "c");
  }
  EXPECT_EQ(read("({key: 'k', command: 'c'})").key, "k");
}

}  // namespace
}  // namespace tallyra::shell::gtk
