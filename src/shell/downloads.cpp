#include "shell/downloads.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "utf8.hpp"

namespace tallyra::shell {

namespace {

// An extension longer than this is not kept when a long name is cut: it is more likely part of
// the name than a type.
constexpr size_t kMostKeptExtensionBytes = 16;

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The start of `text` that fits in `limit` bytes, not cutting a character in two.
std::string_view cutAtCharacter(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && isContinuationByte(text[end])) --end;
  return text.substr(0, end);
}

void trimTrailingSpaces(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string safeDownloadName(std::string_view suggested) {
  std::string name = decodeUtf8Lossy(suggested);
  for (char& c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) c = '_';
  }
  size_t start = name.find_first_not_of(". ");
  name.erase(0, start == std::string::npos ? name.size() : start);
  trimTrailingSpaces(name);

  if (name.size() > kMostDownloadNameBytes) {
    size_t dot = name.rfind('.');
    std::string extension;
    if (dot != std::string::npos && dot > 0 && name.size() - dot <= kMostKeptExtensionBytes)
      extension = name.substr(dot);
    std::string stem(
        cutAtCharacter(std::string_view(name).substr(0, name.size() - extension.size()),
                       kMostDownloadNameBytes - extension.size()));
    trimTrailingSpaces(stem);
    name = stem + extension;
  }
  return name.empty() ? "download" : name;
}

std::string numberedName(const std::string& name, unsigned number) {
  std::string suffix = " (" + std::to_string(number) + ")";
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

std::filesystem::path chooseDownloadFolder(const char* xdgDownloadFolder,
                                           const std::filesystem::path& home) {
  if (!xdgDownloadFolder || *xdgDownloadFolder != '/') return home;
  std::filesystem::path folder(xdgDownloadFolder);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error) ? folder : home;
}

Result<std::filesystem::path> reserveDownloadFile(const std::filesystem::path& folder,
                                                  const std::string& name) {
  for (unsigned number = 0; number <= kMostNumberedNames; ++number) {
    std::filesystem::path candidate = folder / (number == 0 ? name : numberedName(name, number));
    int fd = -1;
    do {
      // O_EXCL fails on anything that exists, a dangling link included, so nothing is followed
      // and nothing is overwritten; taking the name and creating the file are one step.
      fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
      ::close(fd);
      return candidate;
    }
    if (errno != EEXIST)
      return Error{"cannot create " + candidate.string() + ": " + std::strerror(errno)};
  }
  return Error{"no free name for " + name + " in " + folder.string()};
}

void releaseDownloadFile(const std::filesystem::path& reserved) {
  std::error_code error;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(reserved, error)) &&
      std::filesystem::file_size(reserved, error) == 0 && !error)
    std::filesystem::remove(reserved, error);
}

}  // namespace tallyra::shell
