#pragma once

#include <string_view>

namespace tallyra {

// Writes the message and a newline to standard error, then aborts the process at once:
// no exit handlers run and nothing is flushed beyond the message itself.
[[noreturn]] void fatalStop(std::string_view message);

}  // namespace tallyra
