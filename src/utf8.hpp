#pragma once

#include <string>
#include <string_view>

namespace tallyra {

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Decodes `bytes` as UTF-8, replacing each ill-formed stretch by U+FFFD. A stretch is the longest
// start of a well-formed sequence (the "maximal subpart"), or a single byte when no sequence can
// start there; this is the replacement practice that browsers and most decoders share. Well-formed
// text comes back unchanged.
std::string decodeUtf8Lossy(std::string_view bytes);

// "%XX" becomes the byte XX; a "%" without two hexadecimal digits after it stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace tallyra
