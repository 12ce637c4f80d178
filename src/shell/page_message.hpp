#pragma once

#include <cstddef>
#include <string_view>

#include "permissions.hpp"

namespace tallyra::shell {

// The largest message the bridge reads, and the deepest nesting of arrays and objects in it. A
// call needs a key and a command name; anything far beyond that is not a call this shell makes.
inline constexpr size_t kLongestPageMessage = 1 << 20;
inline constexpr int kDeepestPageMessage = 64;

// Reads the message a page posted to the bridge, as JSON text: an object with the text fields
// "key" and "command" (and a "payload" the shell reads only for commands that take one). Never
// fails: what cannot be read leaves its field absent and says why in `malformed`.
PageCall decodePageMessage(std::string_view json);

// What decodePageMessage makes of a message past the size bound or the nesting bound; for a
// message found to be one before it was turned into text.
PageCall oversizedPageMessage();
PageCall deepPageMessage();

}  // namespace tallyra::shell
