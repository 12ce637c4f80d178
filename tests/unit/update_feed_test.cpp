// The outcome of an update check against a real HTTP server on 127.0.0.1, through the real libcurl.

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "feed.hpp"
#include "update_test_server.hpp"

namespace tallyra {
namespace {

using testing::LocalServer;

// The version every check in this file reports as installed; newerMessage writes "0.1.0" into its
// text by hand, so the two must change together.
const std::string kCurrent = "0.1.0";
// DEFAULT_DOWNLOAD_URL comes from the build; every NewerVersion case whose manifest gives no
// usable address expects this value as downloadUrl.
const std::string kDefaultDownload(DEFAULT_DOWNLOAD_URL);
// The expected text uses these three bytes in place of a byte that is not valid UTF-8, such as the
// lone 0xFF in the manifest cases.
const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// The expected NewerVersion text. The version goes in exactly as the manifest wrote it, so "
// 0.2.0" yields two blanks after the product name.
std::string newerMessage(const std::string& version) {
  return "Доступна новая версия Tallyra " + version +
         " (у вас 0.1.0). Данные сохранятся: скачайте её и замените приложение.";
}
// Every Failure box starts with this prefix; text is the description of the fetch or parse error.
std::string failureMessage(const std::string& text) {
  return "Не удалось проверить обновления: " + text;
}

// Compresses in memory into the gzip format, not the zlib one: windowBits 15 + 16 asks zlib for a
// gzip header and trailer.
std::string gzip(const std::string& data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  // deflateBound is an upper limit on the output of a single deflate over the whole input. A
  // buffer of that size lets one Z_FINISH call finish the stream, and resize then trims the buffer
  // to total_out.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// A manifest announcing 0.2.0, padded with blanks after the document to exactly `size` bytes.
std::string manifestOfSize(size_t size) {
  // The document is 19 bytes, and the trailing blanks are JSON whitespace, so any size of 19 or
  // more gives a valid manifest of exactly that many bytes.
  std::string body = R"({"version":"0.2.0"})";
  body.resize(size, ' ');
  return body;
}

// The fixture gives each test its own server on a free port, with the routes registered before
// start. check() always applies an 8 s deadline, and checkDocument() serves a body from documents_
// and fetches it.
class FeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server_.routes();
    // Each document is sent as bytes, so that httplib does not compress it on its own.
    routes.Get(R"(/doc/(.*))",
               [this](const httplib::Request& request, httplib::Response& response) {
                 // matches[1] is the name captured after /doc/. An unknown name gets a 404, which
                 // the status test relies on.
                 auto found = documents_.find(request.matches[1]);
                 if (found == documents_.end()) {
                   response.status = 404;
                   response.set_content("not here", "text/plain");
                   return;
                 }
                 response.set_content(found->second, "application/octet-stream");
               });
    // Serves a manifest of N bytes, gzip-compressed and labelled as such, so the wire carries
    // little while the client must decompress N bytes.
    routes.Get(R"(/gzip/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("Content-Encoding", "gzip");
      response.set_content(gzip(manifestOfSize(std::stoul(request.matches[1]))),
                           "application/octet-stream");
    });
    // The same N-byte manifest, sent uncompressed, for comparison with /gzip.
    routes.Get(R"(/plain/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(manifestOfSize(std::stoul(request.matches[1])),
                           "application/octet-stream");
    });
    // /hop/N redirects to /hop/N-1 until /hop/0 answers. /hop/5 thus costs five redirects:
    // 5→4→3→2→1→0.
    routes.Get(R"(/hop/(\d+))",
               [this](const httplib::Request& request, httplib::Response& response) {
                 int left = std::stoi(request.matches[1]);
                 if (left == 0)
                   response.set_content(R"({"version":"0.2.0"})", "application/json");
                 else
                   response.set_redirect(server_.url("/hop/" + std::to_string(left - 1)));
               });
    // A redirect to a file: address, to show that schemes other than http and https are refused
    // after a redirect as well.
    routes.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
    // A valid manifest that arrives one byte every 400 ms: about 12 s in all.
    routes.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
      // 19 bytes of document plus 11 blanks make 30 bytes; at 400 ms a byte that is the 12 s of
      // the comment above. The shared_ptr keeps the body alive after the handler returns, for as
      // long as the provider needs it.
      auto body = std::make_shared<std::string>(R"({"version":"0.2.0"})" + std::string(11, ' '));
      response.set_chunked_content_provider(
          "application/json", [this, body](size_t offset, httplib::DataSink& sink) {
            // Checking stopping_ lets TearDown's server stop go ahead without waiting through
            // every remaining byte; at most one 400 ms sleep is left.
            if (stopping_ || offset >= body->size()) {
              sink.done();
              return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            // One byte per call; httplib advances offset by the bytes written.
            return sink.write(body->data() + offset, 1);
          });
    });
    server_.start();
  }
  void TearDown() override {
    // This must be set before server_.stop(), so that a trickle provider still running ends and
    // the server thread can be joined.
    stopping_ = true;
    server_.stop();
  }

  // options is taken by value, and its timeout is overwritten whatever the caller set. Every check
  // here has an 8 s deadline, shorter than the 12 s trickle.
  UpdateOutcome check(const std::string& url, HttpOptions options = {}) {
    options.timeout = std::chrono::seconds(8);
    return computeUpdateOutcome(url, kCurrent, options);
  }
  // Storing under an existing name replaces the earlier body; the manifest-case loop reuses "case"
  // this way, one request at a time.
  UpdateOutcome checkDocument(const std::string& name, const std::string& body) {
    documents_[name] = body;
    return check(server_.url("/doc/" + name));
  }

  // The server thread reads this map; the test thread writes it only before the request that reads
  // it.
  std::map<std::string, std::string> documents_;
  std::atomic<bool> stopping_{false};
  // Declared last, so it is destroyed first: its destructor stops and joins the server thread
  // before documents_ and stopping_, which the handlers use, go away.
  LocalServer server_;
};

// One manifest body with the box, message and downloadUrl it must give; why labels a failing
// expectation.
struct ManifestCase {
  const char* why;
  std::string body;
  UpdateBox box;
  std::string message;
  std::string downloadUrl;
};

TEST_F(FeedTest, ManifestDecidesTheBoxItsTextAndTheDownloadAddress) {
  const std::string fixed = "https://dl.tallyra.example/get?os=linux&v=0.2.0";
  // A version that is missing or not a string, and a top level that is not an object, all give
  // this one message.
  const std::string noVersion = failureMessage("в файле нет version");
  // Among the cases: with duplicate members the last one counts, so a trailing false makes version
  // unusable. In "a second document" the first document fills 19 bytes and a blank follows, so the
  // second "{" is reported at column 21.
  const ManifestCase cases[] = {
      {"newer without url", R"({"version":"0.2.0"})", UpdateBox::NewerVersion,
       newerMessage("0.2.0"), kDefaultDownload},
      {"newer with an https url", R"({"version":"0.2.0","url":")" + fixed + R"("})",
       UpdateBox::NewerVersion, newerMessage("0.2.0"), fixed},
      {"plain http url", R"({"version":"0.2.0","url":"http://dl.tallyra.example/"})",
       UpdateBox::NewerVersion, newerMessage("0.2.0"), kDefaultDownload},
      {"capitalised scheme", R"({"version":"0.2.0","url":"HTTPS://dl.tallyra.example/"})",
       UpdateBox::NewerVersion, newerMessage("0.2.0"), kDefaultDownload},
      {"exactly https://", R"({"version":"0.2.0","url":"https://"})", UpdateBox::NewerVersion,
       newerMessage("0.2.0"), "https://"},
      {"url not a string", R"({"version":"0.2.0","url":["https://x"]})", UpdateBox::NewerVersion,
       newerMessage("0.2.0"), kDefaultDownload},
      {"other members ignored", R"({"notes":{"version":"9"},"version":"0.2.0","x":[1,{}]})",
       UpdateBox::NewerVersion, newerMessage("0.2.0"), kDefaultDownload},
      {"shown as written, leading blank", R"({"version":" 0.2.0"})", UpdateBox::NewerVersion,
       newerMessage(" 0.2.0"), kDefaultDownload},
      {"trailing white space", "{\"version\":\"0.2.0\"}\r\n\t ", UpdateBox::NewerVersion,
       newerMessage("0.2.0"), kDefaultDownload},
      {"invalid UTF-8 shown as U+FFFD", "{\"version\":\"0.2.0\xFF\"}", UpdateBox::NewerVersion,
       newerMessage("0.2.0" + R), kDefaultDownload},
      {"escapes decoded", R"({"version":"0.2.0\u00e9"})", UpdateBox::NewerVersion,
       newerMessage("0.2.0\xC3\xA9"), kDefaultDownload},
      {"equal", R"({"version":"0.1.0"})", UpdateBox::UpToDate, "У вас последняя версия: 0.1.0.",
       ""},
      {"older", R"({"version":"0.0.9"})", UpdateBox::UpToDate, "У вас последняя версия: 0.1.0.",
       ""},
      {"blank makes 1.0.0 read as 0.0.0", R"({"version":" 1.0.0"})", UpdateBox::UpToDate,
       "У вас последняя версия: 0.1.0.", ""},
      {"version a number", R"({"version":1})", UpdateBox::Failure, noVersion, ""},
      {"version null", R"({"version":null})", UpdateBox::Failure, noVersion, ""},
      {"version an object", R"({"version":{"v":"0.2.0"}})", UpdateBox::Failure, noVersion, ""},
      {"top level an array", R"(["0.2.0"])", UpdateBox::Failure, noVersion, ""},
      {"top level a string", R"("0.2.0")", UpdateBox::Failure, noVersion, ""},
      {"no version member", R"({"url":"https://x"})", UpdateBox::Failure, noVersion, ""},
      {"last of two members wins", R"({"version":"0.2.0","version":false})", UpdateBox::Failure,
       noVersion, ""},
      {"empty body", "", UpdateBox::Failure,
       failureMessage("parse error at line 1, column 1: syntax error while parsing value - "
                      "unexpected end of input; expected '[', '{', or a literal"),
       ""},
      {"a second document", R"({"version":"0.2.0"} {})", UpdateBox::Failure,
       failureMessage("parse error at line 1, column 21: syntax error while parsing value - "
                      "unexpected '{'; expected end of input"),
       ""},
  };
  // The cases run one after another against the same document name, each overwriting the previous
  // body.
  for (const ManifestCase& c : cases) {
    UpdateOutcome outcome = checkDocument("case", c.body);
    // Streaming why names the failing case in the test output.
    EXPECT_EQ(outcome.box, c.box) << c.why;
    EXPECT_EQ(outcome.message, c.message) << c.why;
    EXPECT_EQ(outcome.downloadUrl, c.downloadUrl) << c.why;
  }
}

TEST_F(FeedTest, ReaderFailuresGiveLineAndColumnAsWellFormedText) {
  // The reader quotes the bytes it stopped at; half of a Cyrillic letter must not reach the box.
  UpdateOutcome outcome = checkDocument("bad", "{\n  \"version\": tru\xD0\x96\n}");
  EXPECT_EQ(outcome.box, UpdateBox::Failure);
  EXPECT_NE(outcome.message.find("line 2, column"), std::string::npos) << outcome.message;
  EXPECT_TRUE(outcome.message.starts_with(failureMessage("parse error at line 2, column ")))
      << outcome.message;
}

TEST_F(FeedTest, DeepNestingNeitherCrashesNorExhaustsMemory) {
  // Five million levels in the ignored member of an otherwise good manifest, and ten megabytes of
  // "[" that never close.
  const size_t depth = 5'000'000;
  // 5,000,000 opening and 5,000,000 closing brackets plus 24 bytes of manifest make 10,000,024
  // bytes. That is under the 10485760-byte limit, so the body reaches the parser instead of being
  // cut off by the size check.
  UpdateOutcome deep =
      checkDocument("deep", R"({"version":"0.2.0","x":)" + std::string(depth, '[') +
                                std::string(depth, ']') + "}");
  EXPECT_EQ(deep.box, UpdateBox::NewerVersion) << deep.message.substr(0, 200);

  // Exactly at the size limit, so the body is accepted and the parser runs to the end of the input
  // before failing.
  UpdateOutcome open = checkDocument("open", std::string(10485760, '['));
  EXPECT_EQ(open.box, UpdateBox::Failure);
  EXPECT_NE(open.message.find("unexpected end of input"), std::string::npos) << open.message;
}

TEST_F(FeedTest, BodyLimitCountsBytesAfterDecompression) {
  // The limit is 10485760 bytes; each path sits at it or one byte over, plain and gzip-compressed.
  struct Case {
    std::string path;
    bool accepted;
  } cases[] = {
      {"/plain/10485760", true},
      {"/plain/10485761", false},
      {"/gzip/10485760", true},  // some ten kilobytes on the wire
      {"/gzip/10485761", false},
  };
  for (const Case& c : cases) {
    const std::string url = server_.url(c.path);
    UpdateOutcome outcome = check(url);
    if (c.accepted) {
      EXPECT_EQ(outcome.box, UpdateBox::NewerVersion) << c.path << ": " << outcome.message;
    } else {
      EXPECT_EQ(outcome.box, UpdateBox::Failure) << c.path;
      // The gzip rows give the same message as the plain ones, which shows that the limit is
      // counted on the decompressed bytes.
      EXPECT_EQ(outcome.message, failureMessage("response body from url (" + url +
                                                ") is too big: more than 10485760 bytes"));
    }
  }
}

TEST_F(FeedTest, StatusOf400OrMoreFailsNamingAddressAndStatus) {
  // No document is stored under "missing", so the /doc route answers 404.
  const std::string url = server_.url("/doc/missing");
  UpdateOutcome outcome = check(url);
  EXPECT_EQ(outcome.box, UpdateBox::Failure);
  EXPECT_EQ(outcome.message, failureMessage("HTTP status 404 for url (" + url + ")"));
}

TEST_F(FeedTest, FollowsFiveRedirectsAndRefusesTheSixth) {
  // /hop/5 needs five redirects before /hop/0 answers, which is within the limit.
  UpdateOutcome five = check(server_.url("/hop/5"));
  EXPECT_EQ(five.box, UpdateBox::NewerVersion) << five.message;

  // /hop/6 needs a sixth redirect. The failure is reported as a sending error whose text mentions
  // redirects.
  const std::string url = server_.url("/hop/6");
  UpdateOutcome six = check(url);
  EXPECT_EQ(six.box, UpdateBox::Failure);
  EXPECT_TRUE(
      six.message.starts_with(failureMessage("error sending request for url (" + url + "): ")))
      << six.message;
  EXPECT_NE(six.message.find("redirects"), std::string::npos) << six.message;
}

// Only http and https are spoken, also on redirects, and an address is never guessed at: the empty
// text is what an empty TALLYRA_UPDATE_URL gives. Each failure names the address.
TEST_F(FeedTest, RefusedAddressesFailNamingThem) {
  for (const std::string& url :
       {server_.url("/to-file"), std::string("file:///etc/hostname"),
        "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/x", std::string(""),
        std::string("127.0.0.1:1/feed.json"), std::string("http://127.0.0.1:1/feed.json"),
        std::string("http://127.0.0.1:1/a b")}) {
    UpdateOutcome outcome = check(url);
    EXPECT_EQ(outcome.box, UpdateBox::Failure) << url;
    EXPECT_TRUE(outcome.message.starts_with(
        failureMessage("error sending request for url (" + url + "): ")))
        << outcome.message;
  }
}

TEST_F(FeedTest, OneDeadlineCoversTheWholeExchange) {
  const std::string url = server_.url("/trickle");
  // steady_clock measures the elapsed time unaffected by changes to the wall clock.
  auto start = std::chrono::steady_clock::now();
  UpdateOutcome outcome = check(url);
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(outcome.box, UpdateBox::Failure);
  EXPECT_TRUE(outcome.message.starts_with(
      failureMessage("error reading response body from url (" + url + "): ")))
      << outcome.message;
  // The whole body would take about 12 s; the check gives up at its 8 s deadline.
  EXPECT_GE(elapsed, std::chrono::milliseconds(7900));
  // The lower bound allows a little slack below 8 s; the upper one shows the check did not wait
  // for the whole 12 s body.
  EXPECT_LT(elapsed, std::chrono::milliseconds(11500));
}

// A raised stop signal ends a transfer that is waiting for the next byte, and one raised before
// the start sends nothing at all.
TEST_F(FeedTest, StopSignalEndsTheExchange) {
  // Counts requests that reach /counted, to prove the second fetch never sends one.
  std::atomic<int> asked{0};
  server_.routes().Get("/counted", [&](const httplib::Request&, httplib::Response& response) {
    ++asked;
    response.set_content(R"({"version":"0.2.0"})", "application/json");
  });

  const std::string url = server_.url("/trickle");
  StopSignal stop;
  HttpOptions options;
  options.timeout = std::chrono::seconds(60);  // neither the deadline nor the body ends it
  options.stop = &stop;
  // After 1500 ms at 400 ms a byte, three bytes have arrived and the transfer is waiting for the
  // fourth.
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // a few bytes in
    stop.raise();
  });
  Result<std::string> stopped = fetchText(url, options);
  // Joined before any ASSERT can return early; destroying a joinable std::thread would end the
  // program.
  stopper.join();
  ASSERT_FALSE(stopped.ok());
  EXPECT_EQ(stopped.error().describe(),
            "error sending request for url (" + url + "): the transfer was stopped");

  const std::string counted = server_.url("/counted");
  // The signal raised above is still up, so this fetch ends before any request is made and asked
  // stays 0.
  Result<std::string> never = fetchText(counted, options);
  ASSERT_FALSE(never.ok());
  EXPECT_EQ(never.error().describe(),
            "error sending request for url (" + counted + "): the transfer was stopped");
  EXPECT_EQ(asked.load(), 0);

  // The same address without the signal is fetched as usual.
  EXPECT_TRUE(fetchText(counted, {}).ok());
  // One request through the same route shows that the route works, so the 0 above means nothing
  // was sent.
  EXPECT_EQ(asked.load(), 1);
}

TEST_F(FeedTest, SendsOneGetWithExactlyTheExpectedHeaders) {
  std::atomic<int> requests{0};
  std::string method, version, body;
  std::multimap<std::string, std::string> headers;
  server_.routes().Get("/head", [&](const httplib::Request& request, httplib::Response& response) {
    ++requests;
    method = request.method;
    version = request.version;
    body = request.body;
    // Header names are lowercased because HTTP compares them without case. The multimap keeps
    // duplicates, so a header sent twice is counted twice.
    for (const auto& [name, value] : request.headers) {
      std::string lower;
      for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      headers.emplace(lower, value);
    }
    response.set_content(R"({"version":"0.2.0"})", "application/json");
  });
  UpdateOutcome outcome = check(server_.url("/head"));
  EXPECT_EQ(outcome.box, UpdateBox::NewerVersion);

  EXPECT_EQ(requests.load(), 1);
  EXPECT_EQ(method, "GET");
  EXPECT_EQ(version, "HTTP/1.1");
  EXPECT_EQ(body, "");
  // httplib adds the peer's address as made-up headers; they never were on the wire.
  for (const char* made_up : {"remote_addr", "remote_port", "local_addr", "local_port"})
    headers.erase(made_up);
  std::set<std::string> names;
  for (const auto& entry : headers) names.insert(entry.first);
  // Four entries for four distinct names means no header was sent twice and none beyond these.
  EXPECT_EQ(headers.size(), 4u);
  EXPECT_EQ(names, (std::set<std::string>{"accept", "accept-encoding", "host", "user-agent"}));
  // A missing header reads as "(none)", so the failure output tells an absent header from an empty
  // one.
  auto value = [&](const std::string& name) {
    auto found = headers.find(name);
    return found == headers.end() ? std::string("(none)") : found->second;
  };
  EXPECT_EQ(value("accept"), "*/*");
  EXPECT_EQ(value("accept-encoding"), "gzip");
  EXPECT_EQ(value("host"), "127.0.0.1:" + std::to_string(server_.port()));
  EXPECT_NE(value("user-agent"), "");
}

TEST_F(FeedTest, ProxyVariablesAreNotConsulted) {
  // A proxy that would answer with an up-to-date manifest, were it ever asked.
  LocalServer proxy;
  std::atomic<int> proxied{0};
  // Matches any path, so it would count any request sent through it.
  proxy.routes().Get(R"(.*)", [&](const httplib::Request&, httplib::Response& response) {
    ++proxied;
    response.set_content(R"({"version":"0.0.1"})", "application/json");
  });
  proxy.start();
  const char* variables[] = {"http_proxy",  "HTTP_PROXY", "https_proxy",
                             "HTTPS_PROXY", "all_proxy",  "ALL_PROXY"};
  // Every variable is overwritten with the proxy's base address, in both lower and upper case.
  for (const char* name : variables) setenv(name, proxy.url("").c_str(), 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  UpdateOutcome outcome = checkDocument("direct", R"({"version":"0.2.0"})");
  // Cleared before the expectations, so the variables do not reach later tests in the same
  // process.
  for (const char* name : variables) unsetenv(name);
  proxy.stop();

  // The proxy answers 0.0.1, which would give UpToDate; NewerVersion and a count of 0 show the
  // request went direct.
  EXPECT_EQ(outcome.box, UpdateBox::NewerVersion) << outcome.message;
  EXPECT_EQ(proxied.load(), 0);
}

}  // namespace
}  // namespace tallyra
