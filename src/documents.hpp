#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The documents compiled into the program, sorted by path, and the hash sources of the scripts
// ("'sha256-…'", one for each ".js" document, sorted by bytes). The hashes are what a content
// security policy sent by the shell would allow as script sources; this program sends no policy,
// so they are carried only.
struct DocumentTable {
  std::span<const EmbeddedDocument> documents;
  std::span<const std::string_view> scriptHashes;
};

// The table generated from the user-interface folder at build time; each program links one.
const DocumentTable& embeddedDocuments();

// The decompressed bytes of the document at `path` ("/" is put in front unless the path already
// starts with one). A path that is not in the table, and a document whose Brotli stream does not
// decode, are both absent.
std::optional<std::vector<uint8_t>> findDocument(const DocumentTable& table, std::string_view path);

// The answer to one request of the web view to the app origin.
struct AppResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<uint8_t> body;
};

// Answers a request for `url` from the table: the document at the URL's path, or the closest
// fallback ending in the start document "index.html", typed by the requested path and the
// document's bytes. Only a table without a readable start document gives status 500. Keeps no
// state: every call decodes its document anew.
AppResponse answerAppRequest(const DocumentTable& table, std::string_view url);

}  // namespace tallyra
