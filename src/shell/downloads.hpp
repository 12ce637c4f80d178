#pragma once

// Where a download the page started is saved, and under which name. The engine suggests a name
// that the page chose; it is made safe here, and a free name is taken in the folder so that no
// file already there is ever overwritten.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "result.hpp"

namespace tallyra::shell {

// The longest safe name, in bytes. It leaves room under the usual limit of 255 bytes for the
// " (N)" a repeated name gets.
inline constexpr size_t kMostDownloadNameBytes = 200;

// How many numbered names are tried after the plain one before the folder is given up.
inline constexpr unsigned kMostNumberedNames = 9999;

// `suggested` made fit to be one file name: well-formed UTF-8, no folder separator or control
// character (each becomes "_"), no leading dot or space (no hidden file, no "." or ".."), no
// trailing space, and at most kMostDownloadNameBytes bytes, cut at a character boundary and
// keeping a short extension. A name with nothing left is "download".
std::string safeDownloadName(std::string_view suggested);

// The `number`-th alternative of a safe name, numbered before its extension: "backup.json" →
// "backup (1).json", "notes" → "notes (1)".
std::string numberedName(const std::string& name, unsigned number);

// The folder downloads go to: the user's download folder (`xdgDownloadFolder`, absent when the
// user has none), made when it does not exist yet; `home` when there is none or it cannot be made.
std::filesystem::path chooseDownloadFolder(const char* xdgDownloadFolder,
                                           const std::filesystem::path& home);

// Takes the first free name among `name`, "name (1)", "name (2)", … in `folder` by creating an
// empty file there; nothing that exists (a file, a folder, a link, even a dangling one) is
// touched. The engine then writes the download over that empty file. The error says why no name
// could be taken.
Result<std::filesystem::path> reserveDownloadFile(const std::filesystem::path& folder,
                                                  const std::string& name);

// Removes a file reserveDownloadFile made when it is still an empty regular file: the download
// that was to fill it failed before writing anything.
void releaseDownloadFile(const std::filesystem::path& reserved);

}  // namespace tallyra::shell
