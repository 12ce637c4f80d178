#pragma once

// The app origin's private file system, kept by the host in a folder of its own. The web engine
// of this platform cannot give a worker synchronous access to a file (it passes open files
// between its processes on Apple platforms only), yet the user interface's database needs exactly
// that. So the host keeps the origin's files itself and the page reaches them through requests to
// the app origin (see page_files.*); this class is the folder and its rules, with no toolkit and
// no threads: the shell calls it from one I/O thread only.
//
// Paths are relative to the store's root, parts joined by "/" ("" is the root itself). A part is
// never empty, ".", "..", and never holds "/", "\" or NUL, so no path can leave the root; every
// folder on the way is opened without following symbolic links.
//
// Durability: a change of a folder (a file or folder made, moved or removed) is synced before the
// call returns, and so is a file's content when a change asks for it (`sync`). Failures are named
// as the page's file system API names them, so the page rethrows them unchanged.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace tallyra::shell {

enum class FileFault {
  NotFound,               // NotFoundError
  TypeMismatch,           // TypeMismatchError: a file where a folder is expected, or the reverse
  InvalidModification,    // InvalidModificationError
  NoModificationAllowed,  // NoModificationAllowedError: the entry is held open
  InvalidState,           // InvalidStateError: a closed or foreign handle, a client that has gone
  QuotaExceeded,          // QuotaExceededError: the disk is full
  BadName,                // TypeError: a name or path the API does not allow
  TooLarge,               // a size beyond the store's bounds (reported as a TypeError)
  Failed,                 // UnknownError: what the operating system said
};

struct FileFailure {
  FileFault fault = FileFault::Failed;
  std::string message;
};

// The page's name for a fault: a DOMException name, or "TypeError".
std::string_view faultName(FileFault fault);

template <class T>
using FileResult = Result<T, FileFailure>;

// Bounds of what one page may ask for.
inline constexpr size_t kLongestStoreName = 255;   // bytes of one part
inline constexpr size_t kLongestStorePath = 4096;  // bytes of a whole path
inline constexpr size_t kDeepestStorePath = 64;    // parts of a path
inline constexpr uint64_t kLargestStoreFile = 1ull << 40;
inline constexpr size_t kMostStoreHandles = 4096;  // open handles of one page

// Checks a path and splits it into its parts; "" (the root) has none.
FileResult<std::vector<std::string>> splitStorePath(std::string_view path);

// Who holds a handle: the web view (the page and everything it runs) and, inside it, the client
// (the page itself or one of its workers; a worker's client begins with its parent's and "/").
struct StoreOwner {
  uint64_t view = 0;
  std::string client;
};

enum class EntryKind { File, Directory };

struct StoreEntry {
  std::string name;
  EntryKind kind = EntryKind::File;
};

struct FileInfo {
  uint64_t size = 0;
  int64_t modifiedMs = 0;  // milliseconds since the epoch
};

// A handle the page holds: a synchronous access handle (exclusive) or a writable stream (shared;
// its writes go to a copy that replaces the file when the stream is closed).
enum class HandleMode { Access, Writable };

struct OpenedHandle {
  uint64_t id = 0;
  uint64_t size = 0;
};

// One change of an open file, applied in order: write `length` bytes of the payload at `at`, or,
// when `truncate` is set, make the file `at` bytes long.
struct FileChange {
  uint64_t at = 0;
  uint64_t length = 0;
  bool truncate = false;
};

class FileStore {
 public:
  // `folder` holds the files ("files/") and the copies of open writable streams ("staging/");
  // both are made when missing. Copies left by an earlier run were never committed and go.
  explicit FileStore(std::filesystem::path folder);
  ~FileStore();
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  // Makes sure an entry of `kind` exists at `path`, making it (in an existing folder) when
  // `create` is set. The root is always a folder.
  FileResult<void> entry(std::string_view path, EntryKind kind, bool create);
  // The files and folders in the folder at `path`, sorted by name.
  FileResult<std::vector<StoreEntry>> list(std::string_view path);
  // Removes the entry at `path` (never the root); a folder with entries only when `recursive`.
  FileResult<void> remove(std::string_view path, bool recursive);
  // Moves the entry at `from` to `to`, replacing a file there.
  FileResult<void> move(std::string_view from, std::string_view to);
  FileResult<FileInfo> stat(std::string_view path);
  // Up to `length` bytes of the file at `path` from `at`; fewer at its end.
  FileResult<std::vector<uint8_t>> readFile(std::string_view path, uint64_t at, uint64_t length);

  FileResult<OpenedHandle> open(std::string_view path, HandleMode mode, bool keepExistingData,
                                const StoreOwner& owner);
  FileResult<std::vector<uint8_t>> read(uint64_t handle, const StoreOwner& owner, uint64_t at,
                                        uint64_t length);
  // Applies `changes` in order, taking written bytes from `payload` one after the other, then
  // syncs the file when `sync` is set. Returns the file's size.
  FileResult<uint64_t> apply(uint64_t handle, const StoreOwner& owner,
                             std::span<const FileChange> changes, std::span<const uint8_t> payload,
                             bool sync);
  // The size of the file a handle has open.
  FileResult<uint64_t> size(uint64_t handle, const StoreOwner& owner);
  // Closes a handle. A writable stream's copy replaces the file when `commit` is set and is
  // dropped otherwise.
  FileResult<void> close(uint64_t handle, const StoreOwner& owner, bool commit);

  // The page of `view` has gone (reloaded, navigated, its web process ended, the view closed):
  // every handle it held is closed, writable streams uncommitted, and its clients may come again.
  void releaseView(uint64_t view);
  // A client has ended (a worker terminated or closed): its handles and those of its workers are
  // closed, and requests that still come from them are refused.
  void releaseClient(const StoreOwner& client);

  size_t openHandles() const { return handles_.size(); }

 private:
  struct Handle;
  struct Located;

  FileResult<int> openFolder(const std::vector<std::string>& parts, size_t count);
  // Checks `path`, opens the folder its entry is in, and gives `ifRoot` for the root itself.
  FileResult<Located> locate(std::string_view path, FileFailure ifRoot);
  FileResult<Handle*> findHandle(uint64_t id, const StoreOwner& owner);
  bool gone(const StoreOwner& owner) const;
  bool lockedAtOrBelow(const std::string& path) const;
  void closeHandle(std::map<uint64_t, Handle>::iterator it);

  int root_ = -1;     // "files/"
  int staging_ = -1;  // "staging/"
  uint64_t nextHandle_ = 1;
  std::map<uint64_t, Handle> handles_;
  std::map<std::string, int> shared_;                      // path → open writable streams
  std::set<std::string> exclusive_;                        // paths with an open access handle
  std::map<uint64_t, std::set<std::string>> goneClients_;  // by view
};

}  // namespace tallyra::shell
