#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

#include "result.hpp"

namespace tallyra {

// Asks the transfers that watch it to end. Raising it is final; every transfer that watches it,
// running or yet to start, then ends at once with a failure, whatever it was waiting for.
// Raising it is safe from any thread.
class StopSignal {
 public:
  StopSignal();
  ~StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  void raise();
  bool raised() const { return raised_.load(); }
  // A descriptor that becomes readable once the signal is raised, for a transfer to wait on
  // together with its sockets; -1 when none could be made (transfers then notice the signal
  // within a second).
  int waitable() const { return pipe_[0]; }

 private:
  std::atomic<bool> raised_{false};
  int pipe_[2] = {-1, -1};
};

// How one GET is bounded. Everything else about the exchange is fixed by the client.
struct HttpOptions {
  // One deadline for the whole exchange: name lookup, connection, TLS, redirects and the body.
  std::chrono::milliseconds timeout{8000};
  // The most body bytes accepted, counted after content decoding; one more is a failure.
  size_t maxBodyBytes = 10485760;
  // When given and raised, the exchange ends at once with a failure. It must outlive the call.
  const StopSignal* stop = nullptr;
};

// The most redirects one GET follows.
inline constexpr long kMaxRedirects = 5;

// Fetches `url` with one HTTP/1.1 GET and returns its body as UTF-8 text, every ill-formed
// sequence replaced by U+FFFD. Only http and https are spoken, also on redirects, and a redirect
// from https to http is refused: what was asked for over a verified connection is never answered
// over a plain one. No proxy is used and no proxy variable is read; https servers are verified
// against the root certificates compiled into the program and nothing else. A final status of 400
// or more is a failure. The error text names the address and says what went wrong.
Result<std::string> fetchText(const std::string& url, const HttpOptions& options);

// The number of root certificates compiled into the program.
size_t trustedRootCount();

}  // namespace tallyra
