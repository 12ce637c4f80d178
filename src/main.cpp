#include <csignal>

#include "host.hpp"

int main() {
  // A write to a closed connection must return an error, not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  tallyra::hostMain();
}
