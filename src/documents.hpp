#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tallyra {

// The app origin: a scheme of the shell's own and a fixed host, the same on every run so that the
// page's stored data belongs to one origin.
inline constexpr std::string_view kAppScheme = "tallyra";
inline constexpr std::string_view kAppOrigin = "tallyra://app";

// One document of the built user interface: its path (with a leading "/") and its Brotli bytes.
struct EmbeddedDocument {
  std::string_view path;
  std::span<const uint8_t> compressed;
};

// The documents compiled into the program, sorted by path, and the script hash sources.
struct DocumentTable {
  std::span<const EmbeddedDocument> documents;
  std::span<const std::string_view> scriptHashes;
};

// The table generated from the user-interface folder at build time; each program links one.
const DocumentTable& embeddedDocuments();

}  // namespace tallyra
