#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tallyra {

// A version text as numbers: one per dot-separated piece, never empty.
using VersionKey = std::vector<uint64_t>;

VersionKey parseVersion(std::string_view text);

// True when `remote` orders after `current`.
bool isNewerVersion(std::string_view remote, std::string_view current);

}  // namespace tallyra
