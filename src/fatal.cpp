#include "fatal.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tallyra {

void fatalStop(std::string_view message) {
  std::string line(message);
  line.push_back('\n');
  // write(2) rather than iostreams: this may run on any thread, at any point of start-up.
  const char* data = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t written = ::write(STDERR_FILENO, data, left);
    if (written <= 0) break;
    data += written;
    left -= static_cast<size_t>(written);
  }
  std::abort();
}

}  // namespace tallyra
