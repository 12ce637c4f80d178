/*
 * Keeps a page's files inside the folder's "files" subfolder and reaches every entry through
 * directory descriptors opened with openat and O_NOFOLLOW, so symbolic links are not followed.
 * Paths arrive as slash-separated names that splitStorePath checks. locate opens the parent
 * folder, and each path operation then acts on the last name. Open handles live in handles_ under
 * growing ids: an Access handle works on the file itself and locks it in exclusive_, while a
 * Writable handle works on a private copy in "staging", counted in shared_, that a committing
 * close renames over the file. Handles of ended pages or clients are closed by releaseView and
 * releaseClient.
 */
#include "shell/file_store.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace tallyra::shell {

namespace {

// The most bytes one read moves; larger reads are asked for piece by piece.
constexpr uint64_t kLargestTransfer = 64ull << 20;

// The clients of one page that ended and are remembered, so that a late request of theirs is
// refused. The page's next load forgets them all; past this many, one is forgotten for each new.
constexpr size_t kRememberedGoneClients = 4096;

// Owns one descriptor and closes it when destroyed; -1 means none. Move assignment swaps, so the
// target's old descriptor is closed only when the moved-from object is destroyed.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Gives the descriptor up without closing it, for when a DIR or the caller takes it over.
  int release() { return std::exchange(fd_, -1); }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

FileFailure failure(FileFault fault, std::string message) {
  return FileFailure{fault, std::move(message)};
}

// An operating-system error of an operation on `what`, named the way the page's API names it.
FileFailure systemFailure(int error, const std::string& what) {
  std::string message = what + ": " + std::strerror(error);
  switch (error) {
    case ENOENT:
    case ELOOP:  // a symbolic link: nothing the store made, so nothing the page can reach
      return failure(FileFault::NotFound, what + ": no such file or folder");
    case ENOTDIR:
    case EISDIR:
      return failure(FileFault::TypeMismatch, message);
    case ENOTEMPTY:
    case EEXIST:
    // renameat reports EINVAL when a folder would move below itself.
    case EINVAL:
      return failure(FileFault::InvalidModification, message);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      // The strerror text is left out, so all three codes read the same to the page.
      return failure(FileFault::QuotaExceeded, what + ": the disk is full (quota exceeded)");
    default:
      return failure(FileFault::Failed, message);
  }
}

// Joins the first `count` parts, e.g. {"a","b","c"} with count 2 gives "a/b"; used to name the
// prefix where a walk failed.
std::string joinPath(const std::vector<std::string>& parts, size_t count) {
  std::string path;
  for (size_t i = 0; i < count; ++i) {
    if (i) path += '/';
    path += parts[i];
  }
  return path;
}

// The '/' check keeps "ab" from counting as below "a" while "a/b" does. The empty path is the
// root, which holds everything.
bool atOrBelow(const std::string& candidate, const std::string& path) {
  if (path.empty()) return true;
  return candidate == path ||
         (candidate.size() > path.size() && candidate.compare(0, path.size(), path) == 0 &&
          candidate[path.size()] == '/');
}

// Returns 0 or the errno, the same convention as writeAll, copyFile and emptyFolder.
int syncFolder(int fd) {
  return ::fsync(fd) == 0 ? 0 : errno;
}

int writeAll(int fd, const uint8_t* data, uint64_t length, uint64_t at) {
  while (length > 0) {
    // Each pwrite is capped at 1 GiB; a short write continues where it stopped, and EINTR retries.
    ssize_t n = ::pwrite(fd, data, std::min<uint64_t>(length, 1 << 30), static_cast<off_t>(at));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    at += static_cast<uint64_t>(n);
    length -= static_cast<uint64_t>(n);
  }
  return 0;
}

// Reads up to `length` bytes at `at`; fewer when the file ends first.
FileResult<std::vector<uint8_t>> readAll(int fd, uint64_t at, uint64_t length,
                                         const std::string& what) {
  if (length > kLargestTransfer)
    return failure(FileFault::TooLarge,
                   what + ": a read of more than " + std::to_string(kLargestTransfer) + " bytes");
  // An offset past kLargestStoreFile yields no bytes, the same as reading past the end, and the
  // file is not touched.
  if (at > kLargestStoreFile) return std::vector<uint8_t>{};
  // `length` is at most kLargestTransfer (64 MiB) here, so the buffer is bounded; it is shrunk
  // afterwards to what was read.
  std::vector<uint8_t> bytes(length);
  uint64_t got = 0;
  while (got < length) {
    ssize_t n = ::pread(fd, bytes.data() + got, length - got, static_cast<off_t>(at + got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return systemFailure(errno, what);
    }
    if (n == 0) break;
    got += static_cast<uint64_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

// Copies from offset 0 to the end in 64 KiB pieces, writing each piece at the same offset.
// Positional reads and writes leave both descriptors' offsets untouched.
int copyFile(int from, int to) {
  uint8_t buffer[1 << 16];
  off_t at = 0;
  for (;;) {
    ssize_t n = ::pread(from, buffer, sizeof buffer, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    if (int error = writeAll(to, buffer, static_cast<uint64_t>(n), static_cast<uint64_t>(at)))
      return error;
    at += n;
  }
}

// Removes everything inside the folder `fd`.
int emptyFolder(int fd) {
  // fdopendir takes over the descriptor it is given and closedir closes it. The duplicate keeps
  // `fd` open for the fstatat and unlinkat calls below.
  int listing = ::dup(fd);
  if (listing < 0) return errno;
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    int error = errno;
    ::close(listing);
    return error;
  }
  // Names are collected first and removed only after the listing is closed, so no removal happens
  // while the directory stream is still being read.
  std::vector<std::pair<std::string, bool>> entries;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW makes a link to a folder count as a non-folder: the link itself is
    // unlinked and never entered. Entries that vanish before fstatat are skipped.
    if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.emplace_back(name, S_ISDIR(info.st_mode));
  }
  ::closedir(dir);
  for (const auto& [name, folder] : entries) {
    if (folder) {
      Fd inner(::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!inner) return errno;
      if (int error = emptyFolder(inner.get())) return error;
    }
    // ENOENT means the entry is already gone, which is the wanted outcome.
    if (::unlinkat(fd, name.c_str(), folder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
      return errno;
  }
  return 0;
}

}  // namespace

// Gives the error name the page sees for each fault. BadName and TooLarge both become "TypeError",
// and Failed, like any unlisted value, becomes "UnknownError".
std::string_view faultName(FileFault fault) {
  switch (fault) {
    case FileFault::NotFound:
      return "NotFoundError";
    case FileFault::TypeMismatch:
      return "TypeMismatchError";
    case FileFault::InvalidModification:
      return "InvalidModificationError";
    case FileFault::NoModificationAllowed:
      return "NoModificationAllowedError";
    case FileFault::InvalidState:
      return "InvalidStateError";
    case FileFault::QuotaExceeded:
      return "QuotaExceededError";
    case FileFault::BadName:
    case FileFault::TooLarge:
      return "TypeError";
    case FileFault::Failed:
      break;
  }
  return "UnknownError";
}

FileResult<std::vector<std::string>> splitStorePath(std::string_view path) {
  std::vector<std::string> parts;
  // The empty path is the root and yields no parts, not an error.
  if (path.empty()) return parts;
  // The total length is checked first, then each part. For example, "a//b" and "a/" fail on an
  // empty part, and "a/../b" fails on "..".
  if (path.size() > kLongestStorePath)
    return failure(FileFault::BadName,
                   "the path is longer than " + std::to_string(kLongestStorePath) + " bytes");
  size_t start = 0;
  for (;;) {
    size_t end = path.find('/', start);
    std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty()) return failure(FileFault::BadName, "the path has an empty part");
    if (part == "." || part == "..")
      return failure(FileFault::BadName, "the name \"" + std::string(part) + "\" is not allowed");
    if (part.find('\0') != std::string_view::npos || part.find('\\') != std::string_view::npos)
      return failure(FileFault::BadName, "a name holds a character that is not allowed");
    if (part.size() > kLongestStoreName)
      return failure(FileFault::BadName,
                     "a name is longer than " + std::to_string(kLongestStoreName) + " bytes");
    parts.emplace_back(part);
    // The count is checked after each part is added, so a path of exactly kDeepestStorePath parts
    // passes.
    if (parts.size() > kDeepestStorePath)
      return failure(FileFault::BadName,
                     "the path is deeper than " + std::to_string(kDeepestStorePath) + " folders");
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// One open handle. For Access, `fd` is the file itself; for Writable, it is the staging copy named
// by `swap`.
struct FileStore::Handle {
  StoreOwner owner;
  std::string path;
  HandleMode mode = HandleMode::Access;
  Fd fd;
  std::string swap;  // the writable stream's copy in staging/
};

// Errors from creating the folders are ignored: a failed open leaves -1, which openFolder reports
// on every later call. Emptying staging removes copies that no handle of this store refers to.
FileStore::FileStore(std::filesystem::path folder) {
  std::error_code error;
  std::filesystem::create_directories(folder / "files", error);
  std::filesystem::create_directories(folder / "staging", error);
  root_ = ::open((folder / "files").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  staging_ = ::open((folder / "staging").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (staging_ >= 0) (void)emptyFolder(staging_);
}

FileStore::~FileStore() {
  // Clearing handles_ closes every handle's descriptor but does not unlink staging copies; the
  // next constructor empties staging.
  handles_.clear();
  if (root_ >= 0) ::close(root_);
  if (staging_ >= 0) ::close(staging_);
}

// Walks down `count` parts from a duplicate of root_, one openat per name with O_DIRECTORY and
// O_NOFOLLOW, so neither a link nor a folder outside the store is entered. The caller owns the
// returned descriptor. On failure the error names the prefix reached, e.g. "a/b" when "b" is
// missing in "a/b/c".
FileResult<int> FileStore::openFolder(const std::vector<std::string>& parts, size_t count) {
  if (root_ < 0 || staging_ < 0)
    return failure(FileFault::Failed, "the file store's folder cannot be opened");
  Fd fd(::dup(root_));
  if (!fd) return systemFailure(errno, "the file store");
  for (size_t i = 0; i < count; ++i) {
    Fd next(::openat(fd.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next) {
      int error = errno;
      // A symbolic link is refused as "not a folder"; the page never made one, so to the page it
      // is not there at all.
      struct stat info {};
      if (error == ENOTDIR &&
          ::fstatat(fd.get(), parts[i].c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISLNK(info.st_mode))
        error = ENOENT;
      return systemFailure(error, joinPath(parts, i + 1));
    }
    // Move assignment swaps, so `next` closes the previous folder at the end of this iteration.
    fd = std::move(next);
  }
  return fd.release();
}

// An entry of the store: the folder it is in, opened, its name, and its path.
struct FileStore::Located {
  Fd folder;
  std::vector<std::string> parts;
  std::string path;
  // Valid only when `parts` is non-empty, which locate ensures.
  const std::string& name() const { return parts.back(); }
};

// Opens only the parent of the last name; the last entry itself is not checked. "a/b/c" opens
// "a/b" and keeps "c" as the name, and `path` is rebuilt from the parts. The root has no parent,
// so each caller supplies the failure for it in `ifRoot`.
FileResult<FileStore::Located> FileStore::locate(std::string_view path, FileFailure ifRoot) {
  auto parts = splitStorePath(path);
  if (!parts) return parts.error();
  if (parts->empty()) return ifRoot;
  auto parent = openFolder(*parts, parts->size() - 1);
  if (!parent) return parent.error();
  Located found{Fd(*parent), std::move(*parts), ""};
  found.path = joinPath(found.parts, found.parts.size());
  return found;
}

FileResult<void> FileStore::entry(std::string_view path, EntryKind kind, bool create) {
  // The root always exists as a folder.
  if (path.empty() && kind == EntryKind::Directory) return {};
  auto found = locate(path, failure(FileFault::TypeMismatch, "the root is a folder"));
  if (!found) return found.error();
  const Fd& folder = found->folder;
  const std::string& name = found->name();
  const std::string& what = found->path;

  struct stat info {};
  // Success only when the entry exists with the asked kind; anything else is a TypeMismatch, and
  // nothing is replaced.
  if (::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    bool isFolder = S_ISDIR(info.st_mode);
    bool isFile = S_ISREG(info.st_mode);
    if ((kind == EntryKind::Directory && isFolder) || (kind == EntryKind::File && isFile))
      return {};
    return failure(FileFault::TypeMismatch,
                   what + (isFolder ? " is a folder, not a file" : " is not a folder"));
  }
  // Only ENOENT leads on to creating the entry.
  if (errno != ENOENT) return systemFailure(errno, what);
  if (!create) return failure(FileFault::NotFound, what + ": no such file or folder");

  if (kind == EntryKind::Directory) {
    if (::mkdirat(folder.get(), name.c_str(), 0700) != 0) return systemFailure(errno, what);
  } else {
    // O_EXCL turns an entry that appeared since the fstatat into EEXIST, which becomes
    // InvalidModification, instead of opening it.
    Fd made(::openat(folder.get(), name.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!made) return systemFailure(errno, what);
  }
  // Syncing the parent folder makes the new entry itself durable, not only the file's contents.
  if (int error = syncFolder(folder.get())) return systemFailure(error, what);
  return {};
}

// Lists folders and regular files only, leaving out links and other types. All parts are opened,
// so the empty path lists the root.
FileResult<std::vector<StoreEntry>> FileStore::list(std::string_view path) {
  auto parts = splitStorePath(path);
  if (!parts) return parts.error();
  auto opened = openFolder(*parts, parts->size());
  if (!opened) return opened.error();
  Fd folder(*opened);
  DIR* dir = ::fdopendir(folder.get());
  if (!dir) return systemFailure(errno, std::string(path));
  folder.release();  // the DIR owns it now
  std::vector<StoreEntry> entries;
  while (dirent* found = ::readdir(dir)) {
    std::string name = found->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(info.st_mode))
      entries.push_back({name, EntryKind::Directory});
    else if (S_ISREG(info.st_mode))
      entries.push_back({name, EntryKind::File});
  }
  ::closedir(dir);
  // readdir order is unspecified, so entries are sorted by name bytes to give a stable order.
  std::sort(entries.begin(), entries.end(),
            [](const StoreEntry& a, const StoreEntry& b) { return a.name < b.name; });
  return entries;
}

FileResult<void> FileStore::remove(std::string_view path, bool recursive) {
  auto found = locate(path, failure(FileFault::InvalidModification, "the root cannot be removed"));
  if (!found) return found.error();
  const Fd& folder = found->folder;
  const std::string& name = found->name();
  const std::string& normal = found->path;

  struct stat info {};
  if (::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return systemFailure(errno, normal);
  // Refused when the entry or anything inside it has an open handle of either mode.
  if (lockedAtOrBelow(normal))
    return failure(FileFault::NoModificationAllowed, normal + " is open");
  if (S_ISDIR(info.st_mode)) {
    // Without `recursive`, removing a non-empty folder fails and is reported below as
    // InvalidModification.
    if (recursive) {
      Fd inner(
          ::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!inner) return systemFailure(errno, normal);
      if (int error = emptyFolder(inner.get())) return systemFailure(error, normal);
    }
    if (::unlinkat(folder.get(), name.c_str(), AT_REMOVEDIR) != 0) {
      // Linux reports ENOTEMPTY here; POSIX also allows EEXIST.
      if (errno == ENOTEMPTY || errno == EEXIST)
        return failure(FileFault::InvalidModification, normal + " is a folder that is not empty");
      return systemFailure(errno, normal);
    }
  } else if (::unlinkat(folder.get(), name.c_str(), 0) != 0) {
    return systemFailure(errno, normal);
  }
  if (int error = syncFolder(folder.get())) return systemFailure(error, normal);
  return {};
}

// Both parents must exist, and neither side may hold open handles. Moving "a" to "a/b" is refused,
// and moving a path onto itself only checks that the source exists.
FileResult<void> FileStore::move(std::string_view from, std::string_view to) {
  const FileFailure root =
      failure(FileFault::InvalidModification, "the root cannot be moved or replaced");
  auto source = locate(from, root);
  if (!source) return source.error();
  auto target = locate(to, root);
  if (!target) return target.error();
  const std::string& sourcePath = source->path;
  const std::string& targetPath = target->path;
  if (sourcePath != targetPath && atOrBelow(targetPath, sourcePath))
    return failure(FileFault::InvalidModification, "a folder cannot move into itself");
  if (lockedAtOrBelow(sourcePath))
    return failure(FileFault::NoModificationAllowed, sourcePath + " is open");
  if (lockedAtOrBelow(targetPath))
    return failure(FileFault::NoModificationAllowed, targetPath + " is open");
  const Fd& sourceFolder = source->folder;
  const Fd& targetFolder = target->folder;

  struct stat info {};
  if (::fstatat(sourceFolder.get(), source->name().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return systemFailure(errno, sourcePath);
  // This comes after the existence check, so moving a missing entry onto itself still fails with
  // NotFound.
  if (sourcePath == targetPath) return {};
  // renameat replaces an existing target file, and an existing target folder only when it is
  // empty. A mismatch of kinds or a non-empty folder becomes InvalidModification.
  if (::renameat(sourceFolder.get(), source->name().c_str(), targetFolder.get(),
                 target->name().c_str()) != 0) {
    if (errno == EISDIR || errno == ENOTDIR || errno == ENOTEMPTY || errno == EEXIST)
      return failure(FileFault::InvalidModification,
                     targetPath + " exists and cannot be replaced by " + sourcePath);
    return systemFailure(errno, sourcePath);
  }
  // The target folder is synced before the source folder; when both are the same folder, it is
  // synced twice.
  if (int error = syncFolder(targetFolder.get())) return systemFailure(error, targetPath);
  if (int error = syncFolder(sourceFolder.get())) return systemFailure(error, sourcePath);
  return {};
}

// Modification time is in milliseconds: 12 s and 345 678 901 ns give 12 × 1000 + 345 = 12345.
FileResult<FileInfo> FileStore::stat(std::string_view path) {
  auto found = locate(path, failure(FileFault::TypeMismatch, "the root is a folder"));
  if (!found) return found.error();
  struct stat info {};
  if (::fstatat(found->folder.get(), found->name().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return systemFailure(errno, found->path);
  if (!S_ISREG(info.st_mode))
    return failure(FileFault::TypeMismatch, found->path + " is not a file");
  return FileInfo{static_cast<uint64_t>(info.st_size),
                  static_cast<int64_t>(info.st_mtim.tv_sec) * 1000 +
                      static_cast<int64_t>(info.st_mtim.tv_nsec / 1000000)};
}

FileResult<std::vector<uint8_t>> FileStore::readFile(std::string_view path, uint64_t at,
                                                     uint64_t length) {
  auto found = locate(path, failure(FileFault::TypeMismatch, "the root is a folder"));
  if (!found) return found.error();
  const std::string& what = found->path;
  // O_NOFOLLOW makes a link fail with ELOOP, reported as NotFound. A folder opens read-only
  // without error and is caught by the fstat check.
  Fd file(::openat(found->folder.get(), found->name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!file) return systemFailure(errno, what);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return systemFailure(errno, what);
  if (!S_ISREG(info.st_mode)) return failure(FileFault::TypeMismatch, what + " is not a file");
  return readAll(file.get(), at, length, what);
}

FileResult<OpenedHandle> FileStore::open(std::string_view path, HandleMode mode,
                                         bool keepExistingData, const StoreOwner& owner) {
  // Requests from a client that releaseClient ended are refused.
  if (gone(owner)) return failure(FileFault::InvalidState, "the worker has ended");
  // Handles are counted per view, across all of its clients, against kMostStoreHandles.
  size_t held =
      static_cast<size_t>(std::count_if(handles_.begin(), handles_.end(), [&](const auto& h) {
        return h.second.owner.view == owner.view;
      }));
  if (held >= kMostStoreHandles)
    return failure(FileFault::Failed, "the page holds too many open files");
  auto found = locate(path, failure(FileFault::TypeMismatch, "the root is a folder"));
  if (!found) return found.error();
  const std::string& normal = found->path;
  // An Access handle blocks every other open of the path, and Writable handles block a new Access
  // handle. Several Writable handles may share a path, each with its own copy; each commit renames
  // its copy over the file.
  if (exclusive_.count(normal) || (mode == HandleMode::Access && shared_.count(normal)))
    return failure(FileFault::NoModificationAllowed, normal + " is open elsewhere");
  Fd file(::openat(found->folder.get(), found->name().c_str(),
                   (mode == HandleMode::Access ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC));
  if (!file) return systemFailure(errno, normal);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return systemFailure(errno, normal);
  if (!S_ISREG(info.st_mode)) return failure(FileFault::TypeMismatch, normal + " is not a file");

  // The id is taken before the staging file is made, so the name "w<id>" is unique among this
  // store's handles. An id is used up even when the open fails after this.
  const uint64_t id = nextHandle_++;
  Handle handle;
  handle.owner = owner;
  handle.path = normal;
  handle.mode = mode;
  uint64_t size = static_cast<uint64_t>(info.st_size);
  if (mode == HandleMode::Access) {
    handle.fd = std::move(file);
    exclusive_.insert(normal);
  } else {
    handle.swap = "w" + std::to_string(id);
    Fd swap(::openat(staging_, handle.swap.c_str(),
                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!swap) return systemFailure(errno, normal);
    // Without keepExistingData the copy starts empty and the reported size is 0. The file itself
    // is unchanged until a committing close.
    int error = keepExistingData ? copyFile(file.get(), swap.get()) : 0;
    if (error) {
      (void)::unlinkat(staging_, handle.swap.c_str(), 0);
      return systemFailure(error, normal);
    }
    if (!keepExistingData) size = 0;
    handle.fd = std::move(swap);
    ++shared_[normal];
  }
  handles_.emplace(id, std::move(handle));
  return OpenedHandle{id, size};
}

// The id must match both the view and the client of `owner`; anything else reads as a closed
// handle, so one client cannot use another's id.
FileResult<FileStore::Handle*> FileStore::findHandle(uint64_t id, const StoreOwner& owner) {
  auto it = handles_.find(id);
  if (it == handles_.end() || it->second.owner.view != owner.view ||
      it->second.owner.client != owner.client)
    return failure(FileFault::InvalidState, "the file handle is closed");
  return &it->second;
}

FileResult<std::vector<uint8_t>> FileStore::read(uint64_t handle, const StoreOwner& owner,
                                                 uint64_t at, uint64_t length) {
  auto found = findHandle(handle, owner);
  if (!found) return found.error();
  // A Writable handle reads its staging copy and so sees its own uncommitted writes.
  return readAll((*found)->fd.get(), at, length, (*found)->path);
}

FileResult<uint64_t> FileStore::apply(uint64_t handle, const StoreOwner& owner,
                                      std::span<const FileChange> changes,
                                      std::span<const uint8_t> payload, bool sync) {
  auto found = findHandle(handle, owner);
  if (!found) return found.error();
  Handle& file = **found;

  // Everything is checked before anything is written, so a malformed batch changes nothing.
  uint64_t written = 0;
  for (const FileChange& change : changes) {
    // Written as `length > max - at` so that `at + length` cannot wrap around. With `at` equal to
    // the maximum, a length of 1 fails.
    if (change.at > kLargestStoreFile || change.length > kLargestStoreFile - change.at)
      return failure(FileFault::TooLarge, file.path + ": a file of more than " +
                                              std::to_string(kLargestStoreFile) + " bytes");
    // A truncate carries no bytes; its `at` is the new size.
    if (!change.truncate) written += change.length;
  }
  if (written != payload.size())
    return failure(FileFault::Failed, "the changes do not match the bytes sent with them");

  uint64_t used = 0;
  // Changes apply in order and each write consumes the next `length` payload bytes. A system error
  // partway leaves the earlier changes in place.
  for (const FileChange& change : changes) {
    int error = 0;
    if (change.truncate) {
      // ftruncate both shrinks the file and extends it with zero bytes.
      if (::ftruncate(file.fd.get(), static_cast<off_t>(change.at)) != 0) error = errno;
    } else {
      error = writeAll(file.fd.get(), payload.data() + used, change.length, change.at);
      used += change.length;
    }
    if (error) return systemFailure(error, file.path);
  }
  // fdatasync runs only when the caller asks; the result is the file's size after every change.
  if (sync && ::fdatasync(file.fd.get()) != 0) return systemFailure(errno, file.path);
  struct stat info {};
  if (::fstat(file.fd.get(), &info) != 0) return systemFailure(errno, file.path);
  return static_cast<uint64_t>(info.st_size);
}

FileResult<uint64_t> FileStore::size(uint64_t handle, const StoreOwner& owner) {
  auto found = findHandle(handle, owner);
  if (!found) return found.error();
  struct stat info {};
  if (::fstat((*found)->fd.get(), &info) != 0) return systemFailure(errno, (*found)->path);
  return static_cast<uint64_t>(info.st_size);
}

// Only a committing close of a Writable handle touches the file. The handle is released even when
// the commit fails, and the file then keeps its old content.
FileResult<void> FileStore::close(uint64_t handle, const StoreOwner& owner, bool commit) {
  auto found = findHandle(handle, owner);
  if (!found) return found.error();
  Handle& file = **found;
  FileResult<void> outcome;
  if (file.mode == HandleMode::Writable && commit) {
    // The copy replaces the file in one step: either the old content or the new one is there.
    auto target = locate(file.path, failure(FileFault::TypeMismatch, "the root is a folder"));
    if (!target) {
      outcome = target.error();
    } else if (::fdatasync(file.fd.get()) != 0 ||
               ::renameat(staging_, file.swap.c_str(), target->folder.get(),
                          target->name().c_str()) != 0) {
      outcome = systemFailure(errno, file.path);
    } else if (int error = syncFolder(target->folder.get())) {
      outcome = systemFailure(error, file.path);
    }
  }
  closeHandle(handles_.find(handle));
  return outcome;
}

void FileStore::closeHandle(std::map<uint64_t, Handle>::iterator it) {
  Handle& file = it->second;
  if (file.mode == HandleMode::Access) {
    exclusive_.erase(file.path);
  } else {
    (void)::unlinkat(staging_, file.swap.c_str(), 0);  // gone already when it was committed
    // The entry is erased at zero so that open and lockedAtOrBelow stop seeing the path as held.
    if (--shared_[file.path] <= 0) shared_.erase(file.path);
  }
  handles_.erase(it);
}

// Closes every handle of the view without committing, and forgets the view's ended clients.
void FileStore::releaseView(uint64_t view) {
  for (auto it = handles_.begin(); it != handles_.end();) {
    // `next` is taken first because closeHandle erases `it`.
    auto next = std::next(it);
    if (it->second.owner.view == view) closeHandle(it);
    it = next;
  }
  goneClients_.erase(view);
}

// Closes handles of `client` and of any client at or below it by atOrBelow, e.g. "w" and
// "w/inner". It then remembers `client` so that later opens from it are refused.
void FileStore::releaseClient(const StoreOwner& client) {
  for (auto it = handles_.begin(); it != handles_.end();) {
    auto next = std::next(it);
    const StoreOwner& owner = it->second.owner;
    if (owner.view == client.view && atOrBelow(owner.client, client.client)) closeHandle(it);
    it = next;
  }
  auto& gone = goneClients_[client.view];
  // At the limit, one entry (the first in the container's order) is dropped before the new one is
  // added.
  if (gone.size() >= kRememberedGoneClients) gone.erase(gone.begin());
  gone.insert(client.client);
}

bool FileStore::gone(const StoreOwner& owner) const {
  auto found = goneClients_.find(owner.view);
  if (found == goneClients_.end()) return false;
  // True when the owner is the remembered client itself or below it.
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](const std::string& client) { return atOrBelow(owner.client, client); });
}

// True when any open handle's path is `path` or lies inside it. remove and move use it so that a
// folder holding an open file stays in place.
bool FileStore::lockedAtOrBelow(const std::string& path) const {
  for (const std::string& held : exclusive_)
    if (atOrBelow(held, path)) return true;
  for (const auto& [held, count] : shared_)
    if (atOrBelow(held, path)) return true;
  return false;
}

}  // namespace tallyra::shell
