// How the page reaches the file store: which addresses of the app origin are the store's, who may
// call it, the scripts that start workers, and the framing of calls and answers.

#include "shell/page_files.hpp"
#include "temp_folder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tallyra::shell {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The response body is made of bytes, and it is copied into a string so it can be compared with
// text.
std::string bodyText(const AppResponse& response) {
  return {response.body.begin(), response.body.end()};
}

TEST(PageFilesRoute, OnlyTheStoresOwnAddressesLeaveTheDocuments) {
  // By these cases, the store answers only at exactly /.tallyra/files, ignoring query and
  // fragment, and only on host "app". Worker scripts come from /.tallyra/worker or from a
  // tallyra-worker parameter of module or classic that ends the query. The fragment may follow it.
  struct Case {
    const char* url;
    AppRoute route;
  } cases[] = {
      {"tallyra://app/.tallyra/files", AppRoute::StoreCall},
      {"tallyra://app/.tallyra/files?x#y", AppRoute::StoreCall},
      {"tallyra://app/.tallyra/files.js", AppRoute::PageFilesScript},
      {"tallyra://app/.tallyra/worker?type=module&url=blob%3Atallyra%3A%2F%2Fapp%2Fx",
       AppRoute::WorkerScript},
      {"tallyra://app/assets/db.js?tallyra-worker=module", AppRoute::WorkerScript},
      {"tallyra://app/assets/db.js?v=2&tallyra-worker=classic#tallyra-files=k.c",
       AppRoute::WorkerScript},
      // Everything else is a document, as it always was.
      {"tallyra://app/", AppRoute::Document},
      {"tallyra://app/index.html", AppRoute::Document},
      {"tallyra://app/.tallyra/", AppRoute::Document},
      {"tallyra://app/.tallyra/files/more", AppRoute::Document},
      {"tallyra://app/db.js?tallyra-worker=shared", AppRoute::Document},
      {"tallyra://app/db.js?tallyra-worker=module&v=2", AppRoute::Document},
      {"tallyra://app/db.js?xtallyra-worker=module", AppRoute::Document},
      {"tallyra://other/.tallyra/files", AppRoute::Document},
      {"tallyra://application/.tallyra/files", AppRoute::Document},
  };
  for (const Case& c : cases) EXPECT_EQ(routeAppRequest(c.url), c.route) << c.url;
}

TEST(PageFilesRoute, AWorkerStartsWithTheFileSystemThenItsOwnScript) {
  // The tallyra-worker parameter and the fragment are dropped from the imported address. Other
  // query parameters, such as v=2, are kept.
  AppResponse module = answerWorkerScript(
      "tallyra://app/assets/db-worker.js?v=2&tallyra-worker=module#tallyra-files=abc.p/w");
  EXPECT_EQ(module.status, 200);
  EXPECT_EQ(bodyText(module),
            "import \"tallyra://app/.tallyra/files.js\";\n"
            "import \"tallyra://app/assets/db-worker.js?v=2\";\n");
  // The second header carries the content type.
  ASSERT_EQ(module.headers.size(), 2u);
  EXPECT_EQ(module.headers[1].second, "text/javascript");

  AppResponse classic = answerWorkerScript("tallyra://app/w.js?tallyra-worker=classic");
  EXPECT_EQ(bodyText(classic),
            "importScripts(\"tallyra://app/.tallyra/files.js\", \"tallyra://app/w.js\");\n");

  // The url parameter is percent-decoded and then written as an escaped string literal. The
  // decoded quote appears as \" and so cannot close the import.
  AppResponse blob = answerWorkerScript(
      "tallyra://app/.tallyra/worker?type=module&url=blob%3Atallyra%3A%2F%2Fapp%2F5f1d%22%29");
  EXPECT_EQ(
      bodyText(blob),
      "import \"tallyra://app/.tallyra/files.js\";\nimport \"blob:tallyra://app/5f1d\\\")\";\n")
      << "the address is a string literal, whatever it holds";

  // The worker route refuses the request with 404 in these cases: a blob of another origin, an
  // address that is not a blob, a type other than module or classic, or no url at all.
  for (const char* refused :
       {"tallyra://app/.tallyra/worker?type=module&url=blob%3Ahttp%3A%2F%2Fevil%2Fx",
        "tallyra://app/.tallyra/worker?type=module&url=http%3A%2F%2Fevil%2Fx.js",
        "tallyra://app/.tallyra/worker?type=shared&url=blob%3Atallyra%3A%2F%2Fapp%2Fx",
        "tallyra://app/.tallyra/worker?type=module"})
    EXPECT_EQ(answerWorkerScript(refused).status, 404) << refused;
}

// The frame's script is called with this run's key and the app origin. The script given to workers
// passes null in place of the key, so a worker never receives it.
TEST(PageFilesRoute, TheFrameScriptCarriesTheKeyAndTheWorkersScriptNone) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  std::string frame = pageFilesFrameScript(key);
  EXPECT_NE(frame.find("(\"" + key + "\", \"tallyra://app\");"), std::string::npos);
  std::string workers = bodyText(answerPageFilesScript());
  EXPECT_EQ(workers.find(key), std::string::npos);
  EXPECT_NE(workers.find("(null, \"tallyra://app\");"), std::string::npos);
}

TEST(PageFilesAdmission, OnlyTheAppOriginWithThisRunsKeyReachesTheStore) {
  const std::string key = "5f1d0000000000000000000000000000";
  struct Case {
    const char* what;
    StoreCaller caller;
    bool admitted;
  } cases[] = {
      {"a worker",
       {"POST", key, std::nullopt, "tallyra://app/db.js?tallyra-worker=module",
        "tallyra://app/index.html"},
       true},
      {"the page",
       {"POST", key, "tallyra://app", "tallyra://app/index.html", "tallyra://app/index.html"},
       true},
      {"no referrer", {"POST", key, std::nullopt, std::nullopt, "tallyra://app/"}, true},
      {"no key", {"POST", std::nullopt, std::nullopt, std::nullopt, "tallyra://app/"}, false},
      {"another key",
       {"POST", "5f1d0000000000000000000000000001", std::nullopt, std::nullopt, "tallyra://app/"},
       false},
      {"a shorter key", {"POST", "5f1d", std::nullopt, std::nullopt, "tallyra://app/"}, false},
      {"an empty key", {"POST", "", std::nullopt, std::nullopt, "tallyra://app/"}, false},
      {"a GET", {"GET", key, std::nullopt, std::nullopt, "tallyra://app/"}, false},
      {"a foreign frame",
       {"POST", key, "http://127.0.0.1:8080", std::nullopt, "tallyra://app/"},
       false},
      {"an opaque origin", {"POST", key, "null", std::nullopt, "tallyra://app/"}, false},
      {"a look-alike origin",
       {"POST", key, "tallyra://app.evil", std::nullopt, "tallyra://app/"},
       false},
      {"a foreign referrer",
       {"POST", key, std::nullopt, "http://127.0.0.1/x", "tallyra://app/"},
       false},
      {"a look-alike referrer",
       {"POST", key, std::nullopt, "tallyra://application/", "tallyra://app/"},
       false},
      {"another page in the window",
       {"POST", key, std::nullopt, std::nullopt, "http://127.0.0.1/"},
       false},
      {"a window with no page", {"POST", key, std::nullopt, std::nullopt, ""}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(admitStoreCall(c.caller, key).ok(), c.admitted) << c.what;
}

class StoreCallTest : public ::testing::Test {
 protected:
  // temp_ is declared before store_, so the folder exists when the store is made and is removed
  // only after the store is destroyed. folder_ refers to the path held by temp_.
  StoreCallTest() : store_(std::make_unique<FileStore>(temp_.path())), folder_(temp_.path()) {}

  // The head is the parsed JSON answer. The payload is whatever bytes follow it.
  struct Answer {
    json head;
    std::string payload;
  };

  // A call consists of the head's length in 4 bytes, least significant first, then the head, then
  // the payload. For example, a 300-byte head begins 0x2C 0x01 0x00 0x00.
  static std::vector<uint8_t> frame(const std::string& head, std::string_view payload = {}) {
    std::string body;
    for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>(head.size() >> (8 * i)));
    body += head;
    body += payload;
    return {body.begin(), body.end()};
  }

  // view identifies the caller's view. It defaults to 1, and handles opened in one view are
  // checked against it.
  Answer call(const std::vector<uint8_t>& body, uint64_t view = 1) {
    std::vector<uint8_t> out = runStoreCall(*store_, view, body);
    EXPECT_GE(out.size(), 4u);
    uint32_t length = 0;
    std::memcpy(&length, out.data(), 4);
    // The declared head length must fit inside the answer. Whatever follows the head is the
    // payload.
    EXPECT_LE(length, out.size() - 4);
    std::string text(out.begin() + 4, out.begin() + 4 + length);
    return {json::parse(text), std::string(out.begin() + 4 + length, out.end())};
  }

  Answer call(const json& head, std::string_view payload = {}, uint64_t view = 1) {
    return call(frame(head.dump(), payload), view);
  }

  test_support::TempFolder temp_;
  std::unique_ptr<FileStore> store_;
  const fs::path& folder_;
};

TEST_F(StoreCallTest, AWorkersCallsRoundTripThroughTheFraming) {
  // Stamping the client "p/w" makes each call come from a worker of the page "p". The forget calls
  // below depend on that parent relation.
  const auto worker = [](json call) {
    call["client"] = "p/w";
    return call;
  };
  auto made =
      call(worker(json{{"op", "entry"}, {"path", "ledger"}, {"kind", "file"}, {"create", true}}));
  EXPECT_EQ(made.head, json({{"ok", true}}));
  auto opened = call(worker(json{{"op", "open"}, {"path", "ledger"}, {"mode", "access"}}));
  ASSERT_TRUE(opened.head["ok"].get<bool>()) << opened.head;
  const uint64_t handle = opened.head["handle"];
  // With payload "hello\0\xff!", the change [0,5] writes "hello" at 0, and [2] cuts the file to
  // "he". Then [4,3] writes the next three bytes at offset 4, leaving zeros at offsets 2 and 3.
  // The result is "he\0\0\0\xff!", which is 7 bytes.
  auto applied = call(
      worker(json{
          {"op", "apply"}, {"handle", handle}, {"changes", {{0, 5}, {2}, {4, 3}}}, {"sync", true}}),
      std::string_view("hello\x00\xff!", 8));
  EXPECT_EQ(applied.head["size"], 7) << applied.head;
  auto read = call(worker(json{{"op", "read"}, {"handle", handle}, {"at", 0}, {"length", 100}}));
  EXPECT_EQ(read.payload, std::string("he\0\0\0\xff!", 7));
  EXPECT_EQ(call(worker(json{{"op", "size"}, {"handle", handle}})).head["size"], 7);

  // While p/w holds the file open in access mode, another client's open is refused.
  auto second =
      call(json{{"op", "open"}, {"path", "ledger"}, {"mode", "access"}, {"client", "p/x"}});
  EXPECT_EQ(second.head["name"], "NoModificationAllowedError");
  // View 2 did not open this handle, so it may not use it.
  auto foreign =
      call(worker(json{{"op", "read"}, {"handle", handle}, {"at", 0}, {"length", 1}}), {}, 2);
  EXPECT_EQ(foreign.head["name"], "InvalidStateError") << "another view's handle is not yours";

  // The page ends its worker: the file is free for the next one.
  auto ended = call(json{{"op", "forget"}, {"worker", "p/w"}, {"client", "p"}});
  EXPECT_TRUE(ended.head["ok"].get<bool>()) << ended.head;
  auto reopened =
      call(json{{"op", "open"}, {"path", "ledger"}, {"mode", "access"}, {"client", "p/y"}});
  EXPECT_TRUE(reopened.head["ok"].get<bool>()) << reopened.head;
  auto stranger = call(json{{"op", "forget"}, {"worker", "p/y"}, {"client", "q"}});
  EXPECT_EQ(stranger.head["name"], "InvalidStateError") << "only a worker's parent ends it";
}

TEST_F(StoreCallTest, MalformedCallsAreAnsweredWithAnErrorAndChangeNothing) {
  // The first two cases break the framing itself. The rest are well framed but have a bad head or
  // bad arguments.
  std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"too short", {1, 0}},
      {"a length past the end", {200, 0, 0, 0, '{', '}'}},
      {"not JSON", frame("{\"op\":")},
      {"not an object", frame("[\"entry\"]")},
      {"no client", frame(R"({"op":"entry","path":"x","kind":"file","create":true})")},
      {"an empty client",
       frame(R"({"op":"entry","path":"x","kind":"file","create":true,"client":""})")},
      {"no operation", frame(R"({"client":"p","path":"x"})")},
      {"an unknown operation", frame(R"({"op":"format","client":"p"})")},
      {"a path that is a number",
       frame(R"({"op":"entry","path":7,"kind":"file","create":true,"client":"p"})")},
      {"an unknown kind",
       frame(R"({"op":"entry","path":"x","kind":"link","create":true,"client":"p"})")},
      {"a path out of the store",
       frame(R"({"op":"entry","path":"../x","kind":"file","create":true,"client":"p"})")},
      {"a negative offset",
       frame(R"({"op":"readFile","path":"x","at":-1,"length":1,"client":"p"})")},
      {"a fractional length",
       frame(R"({"op":"readFile","path":"x","at":0,"length":1.5,"client":"p"})")},
      {"changes that are not a list",
       frame(R"({"op":"apply","handle":1,"changes":{},"client":"p"})")},
      {"a change of three numbers",
       frame(R"({"op":"apply","handle":1,"changes":[[1,2,3]],"client":"p"})")},
  };
  for (const auto& [what, body] : cases) {
    SCOPED_TRACE(what);
    Answer answer = call(body);
    EXPECT_EQ(answer.head["ok"], false);
    EXPECT_EQ(answer.head["name"], "TypeError");
    EXPECT_FALSE(answer.head["message"].get<std::string>().empty());
  }
  // The store keeps its entries under "files". After all these calls that folder is still empty,
  // and "../x" created nothing outside it.
  EXPECT_TRUE(fs::is_empty(folder_ / "files"));
  EXPECT_FALSE(fs::exists(folder_ / "x"));
}

}  // namespace
}  // namespace tallyra::shell
