#pragma once

#include <string>

namespace tallyra::shell {

// A fresh key for the page bridge: 16 random bytes from the operating system, written as 20
// characters (Z85). Every call of the page must carry it.
std::string makeRunKey();

// Another fresh key of 16 random bytes, written as 32 lower-case hexadecimal digits: a form that
// goes unchanged into addresses and headers.
std::string makeHexKey();

// Z85 text of bytes whose count is a multiple of 4.
std::string encodeZ85(const unsigned char* bytes, size_t count);

}  // namespace tallyra::shell
