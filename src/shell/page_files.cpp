/*
 * Serves the file-store side of the app origin: it routes app-origin requests, writes small worker
 * scripts that load the page's file library before a worker's own code, and runs store calls
 * against a FileStore. A store call body is a four-byte little-endian length, a JSON object of
 * that length, then raw payload bytes, and each answer uses the same framing. admitStoreCall
 * decides whether a caller may make a call at all; runStoreCall unframes and parses it, and run
 * dispatches on its "op". Faults found while reading a call are thrown as CallFailure and turned
 * into framed failure answers in runStoreCall.
 */
#include "shell/page_files.hpp"

#include <cstring>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "utf8.hpp"

namespace tallyra::shell {

namespace detail {
// The page side of the file store (page_files.js), compiled in when the program is built.
std::string_view pageFilesSource();
}  // namespace detail

namespace {

using Json = nlohmann::json;

std::string appAddress(std::string_view path) {
  return std::string(kAppOrigin) + std::string(path);
}

// The URL without its fragment, and its path (between the origin and the query) when it is an
// address of the app origin.
struct AppUrl {
  std::string_view withoutFragment;
  std::string_view path;
  std::string_view query;  // without "?"
  // Path and query are set only when this is true; otherwise both stay empty.
  bool ofAppOrigin = false;
};

AppUrl splitAppUrl(std::string_view url) {
  AppUrl parts;
  // Without a '#', find gives npos and substr keeps the whole URL.
  parts.withoutFragment = url.substr(0, url.find('#'));
  std::string_view rest = parts.withoutFragment;
  const std::string origin(kAppOrigin);
  // The origin must end the URL or be followed by '/' or '?' (a fragment is already cut off), and
  // unlike isAppAddress the prefix test here is case-sensitive.
  if (!rest.starts_with(origin) ||
      (rest.size() > origin.size() && rest[origin.size()] != '/' && rest[origin.size()] != '?'))
    return parts;
  parts.ofAppOrigin = true;
  rest.remove_prefix(origin.size());
  size_t question = rest.find('?');
  // With no query, substr up to npos leaves the whole rest as the path, which is empty for a bare
  // origin.
  parts.path = rest.substr(0, question);
  if (question != std::string_view::npos) parts.query = rest.substr(question + 1);
  return parts;
}

// The value of the last parameter of `query` when it is `name`.
std::optional<std::string_view> lastParameter(std::string_view query, std::string_view name) {
  // Only the text after the last '&' is examined: with name "w", "a=1&w=module" gives "module" but
  // "w=module&a=1" gives nothing. The value is not percent-decoded, and "w=" gives an empty value.
  size_t start = query.rfind('&');
  start = start == std::string_view::npos ? 0 : start + 1;
  std::string_view last = query.substr(start);
  if (!last.starts_with(name) || last.size() <= name.size() || last[name.size()] != '=')
    return std::nullopt;
  return last.substr(name.size() + 1);
}

std::optional<std::string> parameter(std::string_view query, std::string_view name) {
  // Returns the first pair with that name, percent-decoded; pairs are split on '&' alone.
  while (!query.empty()) {
    size_t end = query.find('&');
    std::string_view pair = query.substr(0, end);
    if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=')
      return percentDecode(pair.substr(name.size() + 1));
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return std::nullopt;
}

AppResponse scriptResponse(int status, const std::string& text) {
  return pageFilesAnswer(status, status == 200 ? "text/javascript" : "text/plain",
                         {text.begin(), text.end()});
}

// A JavaScript string literal: JSON's, with every character outside ASCII escaped.
std::string literal(std::string_view text) {
  return Json(decodeUtf8Lossy(text)).dump(-1, ' ', /*ensure_ascii=*/true);
}

// Joins texts in one allocation. (GCC 12 warns of an overlapping copy, wrongly, on a text literal
// added to a temporary string at -O3: its bug 105329.)
std::string joined(std::initializer_list<std::string_view> parts) {
  size_t length = 0;
  for (std::string_view part : parts) length += part.size();
  std::string text;
  text.reserve(length);
  for (std::string_view part : parts) text.append(part);
  return text;
}

bool isWorkerType(std::string_view type) {
  // These are the two types a Worker can be created with; any other marker value routes the
  // request as a document.
  return type == "module" || type == "classic";
}

}  // namespace

AppResponse pageFilesAnswer(int status, std::string_view type, std::vector<uint8_t> body) {
  AppResponse response;
  response.status = status;
  // Every answer names only the app origin as allowed to read it.
  response.headers = {{"Access-Control-Allow-Origin", std::string(kAppOrigin)},
                      {"Content-Type", std::string(type)}};
  response.body = std::move(body);
  return response;
}

AppRoute routeAppRequest(std::string_view url) {
  AppUrl parts = splitAppUrl(url);
  // Anything off the app origin, or on it with none of the three fixed paths and no worker marker
  // last in its query, is served as a document.
  if (!parts.ofAppOrigin) return AppRoute::Document;
  if (parts.path == kStoreCallPath) return AppRoute::StoreCall;
  if (parts.path == kWorkerFilesPath) return AppRoute::PageFilesScript;
  if (parts.path == kBlobWorkerPath) return AppRoute::WorkerScript;
  if (auto type = lastParameter(parts.query, kWorkerMarker); type && isWorkerType(*type))
    return AppRoute::WorkerScript;
  return AppRoute::Document;
}

AppResponse answerWorkerScript(std::string_view url) {
  AppUrl parts = splitAppUrl(url);
  std::string type;
  std::string original;
  // A blob worker passes its type and blob address as query parameters; an address that is not
  // "blob:" followed by the origin and "/" is dropped, which makes the answer a 404.
  if (parts.path == kBlobWorkerPath) {
    type = parameter(parts.query, "type").value_or("");
    original = parameter(parts.query, "url").value_or("");
    if (!original.starts_with("blob:" + appAddress("/"))) original.clear();
  } else if (auto marker = lastParameter(parts.query, kWorkerMarker)) {
    type = std::string(*marker);
    // The worker's own address: this one without the marker (and the "?" or "&" before it).
    std::string_view address = parts.withoutFragment;
    // The suffix removed is the separator, the marker name, '=' and the value: for
    // "…/w.js?M=module" with marker M, 1 + 1 + 1 + 6 = 9 bytes go, leaving "…/w.js". It is a
    // suffix because the marker is the last parameter and the fragment is already gone.
    address.remove_suffix(kWorkerMarker.size() + 1 + marker->size() + 1);
    original = std::string(address);
  }
  if (!isWorkerType(type) || original.empty())
    return scriptResponse(404, "not a worker of this application");

  // Both forms load the page-files script first and the worker's own address second, so the file
  // library is in place before the worker's code runs.
  const std::string files = literal(appAddress(kWorkerFilesPath));
  if (type == "module")
    return scriptResponse(200, joined({"import ", files, ";\nimport ", literal(original), ";\n"}));
  return scriptResponse(200, joined({"importScripts(", files, ", ", literal(original), ");\n"}));
}

AppResponse answerPageFilesScript() {
  // The page-files source is wrapped in parentheses and called; workers get null as its first
  // argument, while frames get the run's key through pageFilesFrameScript.
  return scriptResponse(
      200, joined({"(", detail::pageFilesSource(), ")(null, ", literal(kAppOrigin), ");\n"}));
}

std::string pageFilesFrameScript(std::string_view key) {
  return joined(
      {"(", detail::pageFilesSource(), ")(", literal(key), ", ", literal(kAppOrigin), ");\n"});
}

Status admitStoreCall(const StoreCaller& caller, std::string_view key) {
  const std::string page = appAddress("/");
  if (caller.method != "POST") return Error{"a store call is a POST"};
  // A missing key fails the same way as a wrong one; lengths are compared before bytes.
  if (!caller.key || caller.key->size() != key.size() ||
      !std::equal(key.begin(), key.end(), caller.key->begin()))
    return Error{"the call does not carry this run's key"};
  // A missing Origin or Referrer passes and only a present one that differs is refused, whereas
  // the window's own address must always be on the app origin.
  if (caller.origin && *caller.origin != kAppOrigin)
    return Error{"the call comes from another origin: " + *caller.origin};
  if (caller.referrer && !caller.referrer->starts_with(page))
    return Error{"the call comes from another page"};
  if (!caller.pageAddress.starts_with(page))
    return Error{"the window does not show the application"};
  return {};
}

namespace {

// Wraps a FileFailure so it can be thrown from deep inside reading a call and caught apart from
// every other exception.
struct CallFailure {
  FileFailure failure;
};

// Reads a member the call must have; throws a CallFailure naming it otherwise.
const Json& member(const Json& call, const char* name) {
  auto found = call.find(name);
  if (found == call.end())
    throw CallFailure{{FileFault::BadName, std::string("the call has no \"") + name + "\""}};
  return *found;
}

std::string text(const Json& call, const char* name) {
  const Json& value = member(call, name);
  if (!value.is_string())
    throw CallFailure{{FileFault::BadName, std::string("\"") + name + "\" is not a text"}};
  return value.get<std::string>();
}

// A missing flag, or one that is not a boolean, counts as false rather than failing the call.
bool flag(const Json& call, const char* name) {
  auto found = call.find(name);
  return found != call.end() && found->is_boolean() && found->get<bool>();
}

// Floating-point numbers such as 1.0 or 1.5 and negative integers are refused; both integer kinds
// are accepted when they are 0 or more.
uint64_t number(const Json& value, const char* name) {
  if (value.is_number_unsigned()) return value.get<uint64_t>();
  if (value.is_number_integer() && value.get<int64_t>() >= 0)
    return static_cast<uint64_t>(value.get<int64_t>());
  throw CallFailure{
      {FileFault::BadName, std::string("\"") + name + "\" is not a whole number of 0 or more"}};
}

// This overload reads a member of the call; the other reads a value already in hand, such as an
// item of a change list.
uint64_t number(const Json& call, const char* name, std::nullptr_t) {
  return number(member(call, name), name);
}

EntryKind kindOf(const Json& call) {
  std::string kind = text(call, "kind");
  if (kind == "file") return EntryKind::File;
  if (kind == "directory") return EntryKind::Directory;
  throw CallFailure{{FileFault::BadName, "\"kind\" is neither \"file\" nor \"directory\""}};
}

const char* kindName(EntryKind kind) {
  return kind == EntryKind::File ? "file" : "directory";
}

std::vector<uint8_t> frame(const Json& answer, std::span<const uint8_t> payload = {}) {
  // The replace handler writes invalid UTF-8 in names or messages as U+FFFD instead of throwing.
  std::string json = answer.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::vector<uint8_t> out(4 + json.size() + payload.size());
  const auto length = static_cast<uint32_t>(json.size());
  // Same framing as a call: the JSON's length least significant byte first, so 300 is written 2C
  // 01 00 00, then the JSON, then any payload.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(length >> (8 * i));
  std::memcpy(out.data() + 4, json.data(), json.size());
  if (!payload.empty()) std::memcpy(out.data() + 4 + json.size(), payload.data(), payload.size());
  return out;
}

std::vector<uint8_t> failed(const FileFailure& failure) {
  return frame({{"ok", false},
                {"name", std::string(faultName(failure.fault))},
                {"message", failure.message}});
}

template <class T>
T take(FileResult<T> result) {
  // A failed result becomes a CallFailure carrying the store's own fault; for void results take
  // only checks.
  if (!result) throw CallFailure{result.error()};
  if constexpr (!std::is_void_v<T>) return std::move(result).value();
}

std::vector<uint8_t> run(FileStore& store, const StoreOwner& owner, const Json& call,
                         std::span<const uint8_t> payload) {
  const std::string op = text(call, "op");
  Json answer = {{"ok", true}};
  if (op == "entry") {
    take(store.entry(text(call, "path"), kindOf(call), flag(call, "create")));
  } else if (op == "list") {
    Json entries = Json::array();
    for (const StoreEntry& entry : take(store.list(text(call, "path"))))
      entries.push_back({entry.name, kindName(entry.kind)});
    answer["entries"] = std::move(entries);
  } else if (op == "remove") {
    take(store.remove(text(call, "path"), flag(call, "recursive")));
  } else if (op == "move") {
    take(store.move(text(call, "path"), text(call, "to")));
  } else if (op == "stat") {
    FileInfo info = take(store.stat(text(call, "path")));
    answer["size"] = info.size;
    answer["modified"] = info.modifiedMs;
  } else if (op == "readFile") {
    auto bytes = take(store.readFile(text(call, "path"), number(call, "at", nullptr),
                                     number(call, "length", nullptr)));
    // The file's bytes travel as the payload after the answer's JSON, not inside it.
    return frame(answer, bytes);
  } else if (op == "open") {
    std::string mode = text(call, "mode");
    if (mode != "access" && mode != "writable")
      throw CallFailure{{FileFault::BadName, "\"mode\" is neither \"access\" nor \"writable\""}};
    OpenedHandle opened = take(
        store.open(text(call, "path"), mode == "access" ? HandleMode::Access : HandleMode::Writable,
                   flag(call, "keep"), owner));
    answer["handle"] = opened.id;
    answer["size"] = opened.size;
  } else if (op == "read") {
    auto bytes = take(store.read(number(call, "handle", nullptr), owner,
                                 number(call, "at", nullptr), number(call, "length", nullptr)));
    return frame(answer, bytes);
  } else if (op == "apply") {
    // Each change is [at, length] (write that many bytes of the payload at `at`) or [size]
    // (truncate).
    std::vector<FileChange> changes;
    const Json& list = member(call, "changes");
    if (!list.is_array()) throw CallFailure{{FileFault::BadName, "\"changes\" is not a list"}};
    changes.reserve(list.size());
    for (const Json& item : list) {
      // An item with no members or more than two is refused; one member means a truncation to that
      // size, held in `at`.
      if (!item.is_array() || item.empty() || item.size() > 2)
        throw CallFailure{{FileFault::BadName, "a change is neither [at, length] nor [size]"}};
      FileChange change;
      change.at = number(item[0], "at");
      change.truncate = item.size() == 1;
      if (!change.truncate) change.length = number(item[1], "length");
      changes.push_back(change);
    }
    // The whole payload goes to apply together with the parsed changes, and the answer carries the
    // size the store returns.
    answer["size"] = take(
        store.apply(number(call, "handle", nullptr), owner, changes, payload, flag(call, "sync")));
  } else if (op == "size") {
    answer["size"] = take(store.size(number(call, "handle", nullptr), owner));
  } else if (op == "close") {
    take(store.close(number(call, "handle", nullptr), owner, flag(call, "commit")));
  } else if (op == "forget") {
    // A worker has ended: the caller itself, or one of its workers (whose client begins with the
    // caller's own).
    std::string client = text(call, "worker");
    // With caller "c1", "c1" and "c1/w2" pass but "c10" does not, because a child's client must
    // continue with '/'.
    if (client != owner.client && !client.starts_with(owner.client + "/"))
      throw CallFailure{{FileFault::InvalidState, "only a worker or its parent can end it"}};
    store.releaseClient({owner.view, client});
  } else {
    throw CallFailure{{FileFault::BadName, "no operation \"" + op + "\""}};
  }
  return frame(answer);
}

}  // namespace

std::vector<uint8_t> storeFailure(FileFault fault, std::string message) {
  return failed({fault, std::move(message)});
}

std::vector<uint8_t> runStoreCall(FileStore& store, uint64_t view, std::span<const uint8_t> body) {
  // The four length bytes must be there before anything else is read.
  if (body.size() < 4) return failed({FileFault::BadName, "the call is too short"});
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(body[i]) << (8 * i);
  // Written as a subtraction so that no sum can overflow; the size is at least 4 here.
  if (length > body.size() - 4) return failed({FileFault::BadName, "the call is cut short"});
  std::string_view json(reinterpret_cast<const char*>(body.data() + 4), length);
  // With exceptions off, bad JSON parses to a discarded value, which is not an object and so fails
  // the next check.
  Json call = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!call.is_object()) return failed({FileFault::BadName, "the call is not a JSON object"});
  try {
    // The client is read inside the try so that a missing or non-text client becomes a framed
    // failure.
    StoreOwner owner{view, text(call, "client")};
    if (owner.client.empty()) return failed({FileFault::BadName, "the call names no client"});
    // Whatever follows the JSON is the payload; it may be empty.
    return run(store, owner, call, body.subspan(4 + length));
  } catch (const CallFailure& failure) {
    return failed(failure.failure);
  } catch (const std::exception& error) {
    // Any other exception, such as a type error from the JSON library or a failed allocation,
    // becomes a Failed answer carrying its message.
    return failed({FileFault::Failed, error.what()});
  }
}

}  // namespace tallyra::shell
