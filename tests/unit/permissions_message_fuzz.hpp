#pragma once

#include <cstddef>
#include <cstdint>

// Feeds one message, as the bridge receives it, through reading and judging, and aborts if the
// outcome breaks a rule: only the data-channel fetch with this run's key is ever accepted, a call
// without this run's key is always dropped, and the log line of a drop is one short line.
// Returns the verdict (as its number), or -1 for an empty input.
int fuzzPageMessage(const uint8_t* data, size_t size);

// The run key the fuzzed calls are judged against, so that inputs can carry it.
inline constexpr char kFuzzRunKey[] = "0123456789abcdefghij";
