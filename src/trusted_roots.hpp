#pragma once

// The public root certificates that https servers are verified against. The table is generated
// when the program is built (tools/embed_ca.cpp) from the build machine's CA bundle, so the
// program never reads a trust store at run time.

#include <cstddef>

namespace tallyra::generated {

extern const char kTrustedRootsPem[];  // PEM certificates, one after another
extern const size_t kTrustedRootsPemSize;
extern const size_t kTrustedRootCount;

}  // namespace tallyra::generated
