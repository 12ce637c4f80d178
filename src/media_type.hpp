#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tallyra {

// The media type of a document, guessed from its leading bytes alone: the first file signature
// (magic number) of a compiled-in table that the bytes match, or none. The table knows common
// images, audio, video, fonts, office documents, archives, executables and WebAssembly, and the
// text signatures of HTML, XML and shell scripts. It has no signature for plain text.
std::optional<std::string_view> mediaTypeBySignature(std::span<const uint8_t> bytes);

// The media type the app origin answers with for a requested path and the document sent for it.
// The path's suffix (after its last ".", in lower case) decides for text formats; any other
// suffix, or none, lets the bytes' signature decide; failing that a few suffixes have fixed
// types and the rest are answered as HTML.
std::string_view mediaTypeFor(std::string_view requestedPath, std::span<const uint8_t> bytes);

}  // namespace tallyra
