#pragma once

namespace tallyra {

// The host's entry: builds the configuration and the application and gives the calling (main)
// thread to the event loop. Never returns.
[[noreturn]] void hostMain();

}  // namespace tallyra
