// The origin's file store on a real folder: paths that must not leave it, the page's file system
// rules (kinds, locks, writable copies), owners of handles, and bounds.

#include "shell/file_store.hpp"
#include "temp_folder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tallyra::shell {
namespace {

namespace fs = std::filesystem;

using test_support::TempFolder;

// Copies each character of `text` as one byte, giving the payload form that `apply` takes and that
// `write` and the cases below build from string literals.
std::vector<uint8_t> bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// Builds the string from the byte range, not from a C string, so zero bytes written into gaps
// survive and compare against literals built with an explicit length.
std::string text(const std::vector<uint8_t>& data) {
  return {data.begin(), data.end()};
}

// Reads the file straight from disk in binary mode, past the store, so the tests check what
// actually reached the folder rather than what the store reports.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fault of a failed result, or nothing when it succeeded.
template <class T>
std::optional<FileFault> faultOf(const FileResult<T>& result) {
  // A success yields nullopt, so comparing against an expected FileFault fails plainly when an
  // operation that should be refused goes through, instead of reading `error()` of a value.
  if (result) return std::nullopt;
  return result.error().fault;
}

// Each test gets a fresh temporary folder, a store rooted in it and one owner standing for the
// page; the tests show entries land under "files" and writable copies under "staging".
class FileStoreTest : public ::testing::Test {
 protected:
  // The store keeps its entries under the "files" subfolder of its root, which is where the tests
  // look with plain filesystem calls.
  fs::path files() const { return folder_.path() / "files"; }

  // Writes `content` into the file at `path` through an access handle, as a worker does.
  void write(std::string_view path, std::string_view content) {
    // Creating with true makes the file when missing and keeps it when present, so `write` is only
    // meant for names not yet written.
    ASSERT_TRUE(store_.entry(path, EntryKind::File, true));
    auto opened = store_.open(path, HandleMode::Access, false, page_);
    ASSERT_TRUE(opened) << opened.error().message;
    std::vector<uint8_t> data = bytes(content);
    // As the tests use it, a FileChange is {offset, length, truncate}; this one writes all
    // `data.size()` bytes at offset 0 and truncates nothing.
    FileChange change{0, data.size(), false};
    // The change list is a one-element span, and the payload must hold exactly the bytes the
    // changes name, or apply fails (see the malformed-changes test).
    ASSERT_TRUE(store_.apply(opened->id, page_, {&change, 1}, data, true));
    // Closing drops the access handle's lock, so the test body can open, move or remove the file
    // afterwards.
    ASSERT_TRUE(store_.close(opened->id, page_, false));
  }

  // Declared before `store_` so the folder exists when the store is built over it; members are
  // initialised in declaration order.
  TempFolder folder_;
  FileStore store_{folder_.path()};
  // As the tests use it, the first field is the page load (see `releaseView(1)`) and the second
  // the client's name, with workers named as paths below "page".
  StoreOwner page_{1, "page"};
};

TEST_F(FileStoreTest, PathsThatCouldLeaveTheStoreOrAreNotNamesAreRefused) {
  // The folder exists so that paths such as "dir/." or "dir//x" get past any missing-parent check
  // and are refused for their form, as BadName.
  ASSERT_TRUE(store_.entry("dir", EntryKind::Directory, true));
  // One character over the limit; the second loop below shows a name of exactly kLongestStoreName
  // is accepted.
  const std::string longName(kLongestStoreName + 1, 'n');
  std::string deep = "d";
  // "d" plus kDeepestStorePath copies of "/d" gives kDeepestStorePath + 1 parts, one past the
  // deepest path allowed; with a limit of 2 it would be "d/d/d".
  for (size_t i = 0; i < kDeepestStorePath; ++i) deep += "/d";
  // Covers climbing out, "." parts, absolute paths, empty parts from a doubled or trailing slash,
  // an embedded NUL (length 7 given so the literal does not stop at it), a backslash, and too long
  // or too deep.
  const std::string cases[] = {
      "..",     "../outside", "dir/../../outside",        ".",      "dir/.",  "/etc/passwd", "/dir",
      "dir//x", "dir/",       std::string("dir/a\0b", 7), "dir\\x", longName, deep,
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(faultOf(store_.entry(path, EntryKind::File, true)), FileFault::BadName);
    EXPECT_EQ(faultOf(store_.entry(path, EntryKind::Directory, true)), FileFault::BadName);
    EXPECT_EQ(faultOf(store_.list(path)), FileFault::BadName);
    EXPECT_EQ(faultOf(store_.remove(path, true)), FileFault::BadName);
    // The source "dir" is valid, so only the destination's form can cause the refusal.
    EXPECT_EQ(faultOf(store_.move("dir", path)), FileFault::BadName);
    EXPECT_EQ(faultOf(store_.open(path, HandleMode::Access, false, page_)), FileFault::BadName);
    EXPECT_EQ(faultOf(store_.readFile(path, 0, 1)), FileFault::BadName);
  }
  // Nothing was made, inside the store or beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 2);
  // None of the refused creations left anything inside the folder, including the forms that end in
  // "." or a slash.
  EXPECT_TRUE(fs::is_empty(files() / "dir"));
  EXPECT_FALSE(fs::exists(folder_.path() / "outside"));

  // Names that merely look unusual are names.
  const std::string names[] = {
      "..a", "a..", ".hidden", "ledger (1).sqlite3", "учёт", std::string(kLongestStoreName, 'n')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(store_.entry("dir/" + name, EntryKind::File, true));
    EXPECT_TRUE(fs::is_regular_file(files() / "dir" / name));
  }
}

TEST_F(FileStoreTest, SymbolicLinksPlacedInTheStoreLeadNowhere) {
  TempFolder outside;
  std::ofstream(outside.path() / "secret") << "secret";
  // Both links are made on disk behind the store's back, one to a folder and one to a file outside
  // the store.
  fs::create_directory_symlink(outside.path(), files() / "linked");
  fs::create_symlink(outside.path() / "secret", files() / "file");

  // A link is reported as absent, NotFound rather than TypeMismatch, so the store neither follows
  // it nor treats it as a folder.
  EXPECT_EQ(faultOf(store_.list("linked")), FileFault::NotFound);
  EXPECT_EQ(faultOf(store_.entry("linked/new", EntryKind::File, true)), FileFault::NotFound);
  EXPECT_EQ(faultOf(store_.open("file", HandleMode::Access, false, page_)), FileFault::NotFound);
  EXPECT_EQ(faultOf(store_.readFile("file", 0, 6)), FileFault::NotFound);
  auto listed = store_.list("");
  ASSERT_TRUE(listed);
  EXPECT_TRUE(listed->empty()) << "links are neither files nor folders of the store";
  // The outside folder still holds only "secret", unchanged, so creating "linked/new" made nothing
  // through the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator()), 1);
  EXPECT_EQ(fileText(outside.path() / "secret"), "secret");
}

TEST_F(FileStoreTest, EntriesHaveTheKindsAndFailuresOfThePagesApi) {
  // The root is the empty path, and it exists as a folder without being created.
  EXPECT_TRUE(store_.entry("", EntryKind::Directory, false)) << "the root always exists";
  EXPECT_EQ(faultOf(store_.entry("", EntryKind::File, false)), FileFault::TypeMismatch);
  EXPECT_EQ(faultOf(store_.entry("pool", EntryKind::Directory, false)), FileFault::NotFound);
  ASSERT_TRUE(store_.entry("pool", EntryKind::Directory, true));
  EXPECT_EQ(faultOf(store_.entry("pool/a/b", EntryKind::File, true)), FileFault::NotFound)
      << "only the last part is made";
  ASSERT_TRUE(store_.entry("pool/b", EntryKind::File, true));
  ASSERT_TRUE(store_.entry("pool/a", EntryKind::Directory, true));
  EXPECT_TRUE(store_.entry("pool/b", EntryKind::File, true)) << "an existing file is kept";
  // Creating over an existing file with the other kind does not replace it.
  EXPECT_EQ(faultOf(store_.entry("pool/b", EntryKind::Directory, true)), FileFault::TypeMismatch);
  EXPECT_EQ(faultOf(store_.entry("pool", EntryKind::File, false)), FileFault::TypeMismatch);
  EXPECT_EQ(faultOf(store_.list("pool/b")), FileFault::TypeMismatch);

  auto listed = store_.list("pool");
  ASSERT_TRUE(listed);
  // Expects "a" before "b" although "b" was made first, so the listing is not in creation order.
  ASSERT_EQ(listed->size(), 2u);
  EXPECT_EQ((*listed)[0].name, "a");
  EXPECT_EQ((*listed)[0].kind, EntryKind::Directory);
  EXPECT_EQ((*listed)[1].name, "b");
  EXPECT_EQ((*listed)[1].kind, EntryKind::File);

  // Without recursion a folder that still holds entries cannot be removed.
  EXPECT_EQ(faultOf(store_.remove("pool", false)), FileFault::InvalidModification);
  EXPECT_EQ(faultOf(store_.remove("pool/missing", false)), FileFault::NotFound);
  // The root cannot be removed even recursively.
  EXPECT_EQ(faultOf(store_.remove("", true)), FileFault::InvalidModification);
  EXPECT_TRUE(store_.remove("pool", true));
  EXPECT_FALSE(fs::exists(files() / "pool"));
}

TEST_F(FileStoreTest, AccessHandlesReadWriteAndTruncateLikeAFile) {
  ASSERT_TRUE(store_.entry("db", EntryKind::File, true));
  auto opened = store_.open("db", HandleMode::Access, false, page_);
  ASSERT_TRUE(opened);
  // A newly created file opens with size 0.
  EXPECT_EQ(opened->size, 0u);

  // Two writes in one batch, the second past the end: the gap reads as zeros.
  std::vector<uint8_t> payload = bytes("hellox");
  // The payload "hellox" is consumed in change order: 5 bytes at offset 0, then 1 byte at offset
  // 10, so the file grows to 10 + 1 = 11 and bytes 5 to 9 are zero.
  FileChange changes[] = {{0, 5, false}, {10, 1, false}};
  // apply returns the file's size after the whole batch.
  auto size = store_.apply(opened->id, page_, changes, payload, true);
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, 11u);
  EXPECT_EQ(text(*store_.read(opened->id, page_, 0, 100)), std::string("hello\0\0\0\0\0x", 11));
  // From offset 8 only 3 of the 11 bytes are left, so the read returns them alone.
  EXPECT_EQ(text(*store_.read(opened->id, page_, 8, 100)), std::string("\0\0x", 3))
      << "a read across the end is short";
  EXPECT_TRUE(store_.read(opened->id, page_, 11, 4)->empty()) << "a read at the end is empty";
  EXPECT_TRUE(store_.read(opened->id, page_, 1000, 4)->empty()) << "a read past the end is empty";

  // The truncation names no bytes, so both payload bytes go to the write: "hel" is kept, then "!!"
  // lands at 5, leaving zeros at 3 and 4 and a size of 5 + 2 = 7.
  FileChange truncate[] = {{3, 0, true}, {5, 2, false}};
  size = store_.apply(opened->id, page_, truncate, bytes("!!"), false);
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, 7u);
  EXPECT_EQ(text(*store_.read(opened->id, page_, 0, 100)), std::string("hel\0\0!!", 7))
      << "truncating drops the old bytes; a later write past the end fills with zeros";

  // The file on disk is what the handle says, and the page's other view of it agrees.
  ASSERT_TRUE(store_.close(opened->id, page_, false));
  EXPECT_EQ(fileText(files() / "db"), std::string("hel\0\0!!", 7));
  // `stat` and `readFile` work by path, with no handle, and see the same seven bytes.
  EXPECT_EQ(store_.stat("db")->size, 7u);
  // From offset 2, three bytes: the final "l" of "hel" and the two zeros.
  EXPECT_EQ(text(*store_.readFile("db", 2, 3)), std::string("l\0\0", 3));
  EXPECT_EQ(faultOf(store_.read(opened->id, page_, 0, 1)), FileFault::InvalidState)
      << "a closed handle reads nothing";
}

TEST_F(FileStoreTest, AnOpenAccessHandleKeepsEveryoneElseAwayUntilItCloses) {
  // `write` closes its handle, so the file starts unlocked.
  write("db", "data");
  ASSERT_TRUE(store_.entry("folder", EntryKind::Directory, true));
  ASSERT_TRUE(store_.entry("folder/inner", EntryKind::File, true));
  auto first = store_.open("db", HandleMode::Access, false, page_);
  auto inner = store_.open("folder/inner", HandleMode::Access, false, page_);
  ASSERT_TRUE(first);
  ASSERT_TRUE(inner);

  // Same page load, different client: the lock holds across clients of one view.
  const StoreOwner worker{1, "page/worker"};
  // Even the owner that holds the handle cannot open a second one.
  EXPECT_EQ(faultOf(store_.open("db", HandleMode::Access, false, page_)),
            FileFault::NoModificationAllowed);
  EXPECT_EQ(faultOf(store_.open("db", HandleMode::Access, false, worker)),
            FileFault::NoModificationAllowed);
  EXPECT_EQ(faultOf(store_.open("db", HandleMode::Writable, true, page_)),
            FileFault::NoModificationAllowed);
  EXPECT_EQ(faultOf(store_.remove("db", false)), FileFault::NoModificationAllowed);
  EXPECT_EQ(faultOf(store_.move("db", "moved")), FileFault::NoModificationAllowed);
  // "other" does not exist, yet the fault is NoModificationAllowed rather than NotFound: a move
  // onto a locked name is refused before the source is looked up.
  EXPECT_EQ(faultOf(store_.move("other", "db")), FileFault::NoModificationAllowed);
  EXPECT_EQ(faultOf(store_.remove("folder", true)), FileFault::NoModificationAllowed)
      << "a folder holding an open file stays";
  EXPECT_EQ(faultOf(store_.move("folder", "renamed")), FileFault::NoModificationAllowed);
  // None of the refused operations touched the locked file's bytes.
  EXPECT_EQ(fileText(files() / "db"), "data");

  ASSERT_TRUE(store_.close(first->id, page_, false));
  ASSERT_TRUE(store_.close(inner->id, page_, false));
  // After both closes, a different client of the page can take the file.
  auto second = store_.open("db", HandleMode::Access, false, worker);
  ASSERT_TRUE(second) << "the file is free once the first handle closed";
  ASSERT_TRUE(store_.close(second->id, worker, false));
  EXPECT_TRUE(store_.move("db", "folder/moved"));
  EXPECT_EQ(fileText(files() / "folder" / "moved"), "data");
  EXPECT_TRUE(store_.remove("folder", true));
}

// Moves replace existing files but are refused onto folders, into their own subtree and onto the
// root.
TEST_F(FileStoreTest, MovesReplaceFilesButNeverFoldersOrThemselves) {
  write("a", "A");
  write("b", "B");
  ASSERT_TRUE(store_.entry("dir", EntryKind::Directory, true));
  ASSERT_TRUE(store_.entry("dir/sub", EntryKind::Directory, true));
  ASSERT_TRUE(store_.entry("dir/sub/f", EntryKind::File, true));

  // Moving onto an existing file replaces it: "b" now holds A and "a" is gone.
  EXPECT_TRUE(store_.move("a", "b"));
  EXPECT_EQ(fileText(files() / "b"), "A");
  EXPECT_FALSE(fs::exists(files() / "a"));
  EXPECT_TRUE(store_.move("b", "b")) << "moving onto itself changes nothing";
  EXPECT_EQ(faultOf(store_.move("missing", "c")), FileFault::NotFound);
  // A destination whose parent folder is missing fails; the parent is not made.
  EXPECT_EQ(faultOf(store_.move("b", "nowhere/c")), FileFault::NotFound);
  EXPECT_EQ(faultOf(store_.move("b", "dir")), FileFault::InvalidModification);
  // A folder cannot be moved into its own subtree.
  EXPECT_EQ(faultOf(store_.move("dir", "dir/sub/inside")), FileFault::InvalidModification);
  EXPECT_EQ(faultOf(store_.move("dir", "")), FileFault::InvalidModification);
  // A folder move carries everything below it.
  EXPECT_TRUE(store_.move("dir", "renamed"));
  EXPECT_TRUE(fs::is_regular_file(files() / "renamed" / "sub" / "f"));
}

TEST_F(FileStoreTest, WritableStreamsReplaceTheFileOnlyWhenCommitted) {
  write("notes", "old text");
  // Writable with true starts from the file's current bytes, so the size is that of "old text", 8;
  // with false the copy starts empty.
  auto kept = store_.open("notes", HandleMode::Writable, true, page_);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->size, 8u);
  auto other = store_.open("notes", HandleMode::Writable, false, page_);
  ASSERT_TRUE(other) << "writable streams share the file";
  EXPECT_EQ(other->size, 0u);
  // While writable streams are open the file cannot be taken by an access handle.
  EXPECT_EQ(faultOf(store_.open("notes", HandleMode::Access, false, page_)),
            FileFault::NoModificationAllowed);

  // Replaces the first 3 bytes of the kept copy, turning "old text" into "new text" once
  // committed.
  FileChange change{0, 3, false};
  ASSERT_TRUE(store_.apply(kept->id, page_, {&change, 1}, bytes("new"), false));
  EXPECT_EQ(fileText(files() / "notes"), "old text") << "nothing shows before the commit";
  // Closing with true commits: the copy replaces the file.
  ASSERT_TRUE(store_.close(kept->id, page_, true));
  EXPECT_EQ(fileText(files() / "notes"), "new text");

  // The other stream started empty, so committing it would have left just "xyz".
  ASSERT_TRUE(store_.apply(other->id, page_, {&change, 1}, bytes("xyz"), false));
  ASSERT_TRUE(store_.close(other->id, page_, false));
  EXPECT_EQ(fileText(files() / "notes"), "new text") << "an aborted stream changes nothing";
  // Both the committed and the aborted copies have left the staging folder.
  EXPECT_TRUE(fs::is_empty(folder_.path() / "staging"));
  EXPECT_TRUE(store_.open("notes", HandleMode::Access, false, page_)) << "no lock is left";
}

TEST_F(FileStoreTest, HandlesBelongToTheirClientAndGoWithTheirPageOrWorker) {
  write("page.db", "p");
  write("worker.db", "w");
  write("nested.db", "n");
  // Worker names are paths under the page's name; `otherView` has the page's name but a different
  // view.
  const StoreOwner worker{1, "page/w1"};
  const StoreOwner nested{1, "page/w1/w2"};
  const StoreOwner otherView{2, "page"};
  auto pageHandle = store_.open("page.db", HandleMode::Access, false, page_);
  auto workerHandle = store_.open("worker.db", HandleMode::Access, false, worker);
  // The nested worker holds a writable stream, which has a staging copy.
  auto nestedHandle = store_.open("nested.db", HandleMode::Writable, true, nested);
  ASSERT_TRUE(pageHandle && workerHandle && nestedHandle);

  // A handle belongs to the client that opened it: the page cannot use its worker's handle, nor
  // can a same-named client of another view use the page's.
  EXPECT_EQ(faultOf(store_.read(workerHandle->id, page_, 0, 1)), FileFault::InvalidState);
  EXPECT_EQ(faultOf(store_.read(pageHandle->id, otherView, 0, 1)), FileFault::InvalidState);
  EXPECT_EQ(faultOf(store_.close(pageHandle->id, worker, false)), FileFault::InvalidState);

  // The worker ends: its handles and its own worker's go, and it cannot come back.
  store_.releaseClient(worker);
  EXPECT_EQ(store_.openHandles(), 1u);
  EXPECT_EQ(faultOf(store_.read(workerHandle->id, worker, 0, 1)), FileFault::InvalidState);
  // A released client's name stays refused with InvalidState, for itself and for the clients below
  // it.
  EXPECT_EQ(faultOf(store_.open("worker.db", HandleMode::Access, false, worker)),
            FileFault::InvalidState);
  EXPECT_EQ(faultOf(store_.open("worker.db", HandleMode::Access, false, nested)),
            FileFault::InvalidState);
  // A sibling worker is not affected, and the released worker's file lock is gone.
  auto reopened = store_.open("worker.db", HandleMode::Access, false, {1, "page/w3"});
  ASSERT_TRUE(reopened) << "another worker of the page opens the released file";
  EXPECT_TRUE(fs::is_empty(folder_.path() / "staging")) << "the nested stream was dropped";

  // The page goes: everything it held goes, and its next load starts afresh.
  store_.releaseView(1);
  EXPECT_EQ(store_.openHandles(), 0u);
  // After the view is dropped even a released name like "page/w1" is accepted again.
  EXPECT_TRUE(store_.open("page.db", HandleMode::Access, false, worker))
      << "a client of the new page may have the name of an old one";
}

TEST_F(FileStoreTest, MalformedOrOversizedChangesChangeNothing) {
  write("db", "0123456789");
  auto opened = store_.open("db", HandleMode::Access, false, page_);
  ASSERT_TRUE(opened);
  // Writing 1 byte at kLargestStoreFile would end one byte past the largest file.
  FileChange tooFar{kLargestStoreFile, 1, false};
  // UINT64_MAX - 1 plus 4 overflows 64 bits; it must be refused as TooLarge rather than wrap to a
  // small offset.
  FileChange wraps{UINT64_MAX - 1, 4, false};
  FileChange first{0, 2, false};
  // Together with `first`, this names 2 + 4 = 6 bytes, while the case gives only 4.
  FileChange short4{2, 4, false};
  struct Case {
    const char* what;
    std::vector<FileChange> changes;
    std::vector<uint8_t> payload;
    FileFault fault;
  } cases[] = {
      {"past the largest file", {tooFar}, bytes("x"), FileFault::TooLarge},
      {"an offset that wraps", {wraps}, bytes("xxxx"), FileFault::TooLarge},
      {"a truncation past the largest file",
       {{kLargestStoreFile + 1, 0, true}},
       {},
       FileFault::TooLarge},
      {"fewer bytes than the changes name", {first, short4}, bytes("abcd"), FileFault::Failed},
      {"more bytes than the changes name", {first}, bytes("abcd"), FileFault::Failed},
  };
  // Every case runs on the same open handle; the check after the loop shows none of them changed
  // the file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(faultOf(store_.apply(opened->id, page_, c.changes, c.payload, true)), c.fault);
  }
  // One byte over 64 MiB, that is 67108865, is refused rather than shortened.
  EXPECT_EQ(faultOf(store_.read(opened->id, page_, 0, (64ull << 20) + 1)), FileFault::TooLarge);
  ASSERT_TRUE(store_.close(opened->id, page_, false));
  // The ten original bytes are still on disk after every refused change.
  EXPECT_EQ(fileText(files() / "db"), "0123456789");
}

TEST(FileStoreStart, CopiesLeftByAnEarlierRunAreDropped) {
  TempFolder folder;
  fs::create_directories(folder.path() / "staging");
  // A leftover file in staging stands for an uncommitted copy from a run that ended before it
  // finished.
  std::ofstream(folder.path() / "staging" / "w7") << "uncommitted";
  FileStore store(folder.path());
  EXPECT_TRUE(fs::is_empty(folder.path() / "staging"));
  // The leftover copy never shows up among the store's entries.
  EXPECT_TRUE(store.list("")->empty());
}

}  // namespace
}  // namespace tallyra::shell
