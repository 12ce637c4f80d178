#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "result.hpp"

namespace tallyra {

// How one GET is bounded. Everything else about the exchange is fixed by the client.
struct HttpOptions {
  // One deadline for the whole exchange: name lookup, connection, TLS, redirects and the body.
  std::chrono::milliseconds timeout{8000};
  // The most body bytes accepted, counted after content decoding; one more is a failure.
  size_t maxBodyBytes = 10485760;
};

// The most redirects one GET follows.
inline constexpr long kMaxRedirects = 5;

// Fetches `url` with one HTTP/1.1 GET and returns its body as UTF-8 text, every ill-formed
// sequence replaced by U+FFFD. Only http and https are spoken, also on redirects; no proxy is used
// and no proxy variable is read; https servers are verified against the root certificates compiled
// into the program and nothing else. A final status of 400 or more is a failure. The error text
// names the address and says what went wrong.
Result<std::string> fetchText(const std::string& url, const HttpOptions& options);

// The number of root certificates compiled into the program.
size_t trustedRootCount();

}  // namespace tallyra
