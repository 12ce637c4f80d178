#pragma once

// How the page reaches the host's file store (file_store.hpp) through its own origin. Everything
// here is toolkit-free; src/shell/gtk/page_files.* carries requests between the web view and an
// I/O thread.
//
// The app origin answers a few addresses of its own besides the embedded documents, all under
// "/.tallyra/" or marked by the query parameter "tallyra-worker":
// - POST "/.tallyra/files": one call of the file store (body and answer framed as below);
// - "/.tallyra/files.js": the origin-private file system for workers, installed before a worker's
//   own script runs;
// - "<worker script>?…&tallyra-worker=module|classic": the first script of a worker that the page
//   made from an address of the app origin. It loads "/.tallyra/files.js" and then the worker's
//   own script, so that the worker keeps its address;
// - "/.tallyra/worker?type=…&url=…": the same for a worker made from a "blob:" address of the app
//   origin.
// The key of this run reaches the page's frames of the app origin in the script the shell adds
// to them, and their workers in the fragment of the worker's address.
//
// A call is a POST whose body is a 4-byte little-endian length, that many bytes of JSON naming
// the operation ("op"), the calling client and the operation's arguments, then the bytes the
// operation writes. The answer has the same form: JSON with "ok" (and, on failure, "name" and
// "message") then the bytes read.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents.hpp"
#include "result.hpp"
#include "shell/file_store.hpp"

namespace tallyra::shell {

inline constexpr std::string_view kStoreCallPath = "/.tallyra/files";
inline constexpr std::string_view kWorkerFilesPath = "/.tallyra/files.js";
inline constexpr std::string_view kBlobWorkerPath = "/.tallyra/worker";
inline constexpr std::string_view kWorkerMarker = "tallyra-worker";
inline constexpr std::string_view kStoreKeyHeader = "X-Tallyra-Files";

// The largest call body the store reads: the largest write batch or read and its JSON.
inline constexpr size_t kLongestStoreCall = (64u << 20) + (1u << 20);

enum class AppRoute {
  Document,         // an embedded document (answerAppRequest)
  StoreCall,        // a call of the file store
  WorkerScript,     // what a worker loads first
  PageFilesScript,  // the file system for workers
};

// An answer of the app origin for the file store: the same two headers as every document's.
AppResponse pageFilesAnswer(int status, std::string_view type, std::vector<uint8_t> body);

// What the app origin does with a request for `url`.
AppRoute routeAppRequest(std::string_view url);

// The answer to a worker's first script (AppRoute::WorkerScript): it loads the file system and
// then the worker's own script. A worker address that is not of the app origin gets status 404.
AppResponse answerWorkerScript(std::string_view url);

// The answer with the file system for workers.
AppResponse answerPageFilesScript();

// The script the shell adds to every frame of the app origin: the file system, this run's key,
// and the worker constructor that passes both on.
std::string pageFilesFrameScript(std::string_view key);

// What the shell knows of a store call besides its body.
struct StoreCaller {
  std::string method;
  std::optional<std::string> key;       // the X-Tallyra-Files header
  std::optional<std::string> origin;    // the Origin header, when the engine sent one
  std::optional<std::string> referrer;  // the Referer header, when the engine sent one
  std::string pageAddress;              // the address of the web view's page
};

// Whether a call may reach the store: a POST from a page of the app origin (and from nothing
// else the engine names) that carries this run's key. The error says why not.
Status admitStoreCall(const StoreCaller& caller, std::string_view key);

// Runs one call (`body` as the page sent it) for the page of `view`; the answer's body.
std::vector<uint8_t> runStoreCall(FileStore& store, uint64_t view, std::span<const uint8_t> body);

// The answer's body for a call that failed before it could run.
std::vector<uint8_t> storeFailure(FileFault fault, std::string message);

}  // namespace tallyra::shell
