// A whole check, from the environment to the box handed to the dialog service, and the opener.

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "update.hpp"
#include "update_test_server.hpp"

namespace tallyra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Records every box it is asked for, with the thread and its stack size.
class RecordingDialogs final : public shell::DialogService {
 public:
  struct Entry {
    shell::MessageBoxRequest request;
    std::thread::id thread;
    size_t stackSize = 0;
  };

  bool request(shell::MessageBoxRequest box) override {
    pthread_attr_t attr;
    size_t stack = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      pthread_attr_getstacksize(&attr, &stack);
      pthread_attr_destroy(&attr);
    }
    std::lock_guard lock(mutex_);
    entries_.push_back({std::move(box), std::this_thread::get_id(), stack});
    changed_.notify_all();
    return accept_;
  }

  // Waits (bounded) until `count` boxes have arrived.
  bool waitFor(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return entries_.size() >= count; });
  }
  std::vector<Entry> entries() {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  void refuse() { accept_ = false; }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Entry> entries_;
  bool accept_ = true;
};

// Asks `done` every 20 ms until it holds or `limit` has passed.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

shell::AppHandle makeApp(std::shared_ptr<RecordingDialogs> dialogs) {
  auto config = std::make_shared<ShellConfig>();
  config->productName = "Tallyra";
  config->packageVersion = SemVer{0, 1, 0, "", ""};
  return shell::AppHandle(config, dialogs);
}

// Captures everything written to the standard output and error streams while it lives.
class StreamCapture {
 public:
  StreamCapture() {
    std::fflush(nullptr);
    file_ = std::tmpfile();
    savedOut_ = dup(1);
    savedErr_ = dup(2);
    dup2(fileno(file_), 1);
    dup2(fileno(file_), 2);
  }
  std::string finish() {
    std::fflush(nullptr);
    dup2(savedOut_, 1);
    dup2(savedErr_, 2);
    close(savedOut_);
    close(savedErr_);
    std::string text;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    std::fclose(file_);
    return text;
  }

 private:
  std::FILE* file_ = nullptr;
  int savedOut_ = -1;
  int savedErr_ = -1;
};

class CheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.routes().Get("/newer", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"version":"0.2.0","url":"https://dl.tallyra.example/0.2.0"})",
                           "application/json");
    });
    server_.routes().Get("/same", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"version":"0.1.0"})", "application/json");
    });
    server_.routes().Get("/garbage", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<html>not a manifest</html>", "text/html");
    });
    // A newer version that never finishes arriving: one blank a second after the document's
    // start, until the server stops. It counts the requests it answers.
    server_.routes().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      ++slowRequests_;
      response.set_chunked_content_provider(
          "application/json", [this](size_t offset, httplib::DataSink& sink) {
            if (offset == 0) return sink.write(R"({"version":"0.2.0")", 18);
            for (int i = 0; i < 10 && !stopping_; ++i)
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (stopping_) {
              sink.done();
              return true;
            }
            return sink.write(" ", 1);
          });
    });
    server_.start();
  }
  void TearDown() override {
    unsetenv("TALLYRA_UPDATE_URL");
    stopping_ = true;
    server_.stop();
  }

  void pointAt(const std::string& url) { setenv("TALLYRA_UPDATE_URL", url.c_str(), 1); }

  std::atomic<int> slowRequests_{0};
  std::atomic<bool> stopping_{false};
  testing::LocalServer server_;
  std::shared_ptr<RecordingDialogs> dialogs_ = std::make_shared<RecordingDialogs>();
};

TEST_F(CheckTest, NewerVersionBoxInBothKindsOfCheck) {
  pointAt(server_.url("/newer"));
  for (bool manual : {false, true}) {
    auto dialogs = std::make_shared<RecordingDialogs>();
    checkForUpdates(makeApp(dialogs), manual);
    auto entries = dialogs->entries();
    ASSERT_EQ(entries.size(), 1u) << "manual " << manual;
    const shell::MessageBoxRequest& box = entries[0].request;
    EXPECT_EQ(box.title, "Обновление Tallyra");
    EXPECT_EQ(box.message,
              "Доступна новая версия Tallyra 0.2.0 (у вас 0.1.0). Данные сохранятся: скачайте её "
              "и замените приложение.");
    EXPECT_EQ(box.level, shell::MessageLevel::Info);
    ASSERT_TRUE(box.buttons.has_value());
    EXPECT_EQ(box.buttons->confirm, "Скачать");
    EXPECT_EQ(box.buttons->cancel, "Позже");
    EXPECT_TRUE(static_cast<bool>(box.onClose));
    box.onClose(false);  // "Позже" does nothing, and never reaches the opener
  }
}

TEST_F(CheckTest, ManualCheckAlwaysReportsAndQuietOneLeavesNoTrace) {
  struct Case {
    std::string url;
    std::string manualMessage;
  } cases[] = {
      {server_.url("/same"), "У вас последняя версия: 0.1.0."},
      {server_.url("/absent"),
       "Не удалось проверить обновления: HTTP status 404 for url (" + server_.url("/absent") + ")"},
      {server_.url("/garbage"),
       "Не удалось проверить обновления: parse error at line 1, column 1: syntax error while "
       "parsing value - invalid literal; last read: '<'"},
      {"", "Не удалось проверить обновления: error sending request for url (): Bad scheme"},
      {"http://127.0.0.1:1/unreachable",
       "Не удалось проверить обновления: error sending request for url "
       "(http://127.0.0.1:1/unreachable): "},
  };
  for (const Case& c : cases) {
    pointAt(c.url);
    auto manual = std::make_shared<RecordingDialogs>();
    checkForUpdates(makeApp(manual), true);
    auto entries = manual->entries();
    ASSERT_EQ(entries.size(), 1u) << c.url;
    EXPECT_EQ(entries[0].request.title, "Обновление Tallyra");
    EXPECT_TRUE(entries[0].request.message.starts_with(c.manualMessage))
        << entries[0].request.message;
    EXPECT_FALSE(entries[0].request.buttons.has_value()) << "one standard OK button";

    auto quiet = std::make_shared<RecordingDialogs>();
    StreamCapture capture;
    checkForUpdates(makeApp(quiet), false);
    std::string written = capture.finish();
    EXPECT_TRUE(quiet->entries().empty()) << c.url;
    EXPECT_EQ(written, "") << c.url;
  }
}

TEST_F(CheckTest, RefusedHandOverIsIgnored) {
  pointAt(server_.url("/newer"));
  dialogs_->refuse();
  checkForUpdates(makeApp(dialogs_), true);
  EXPECT_EQ(dialogs_->entries().size(), 1u);
}

TEST(FeedAddress, ComesFromTheVariableWhenItIsValidUtf8) {
  EXPECT_EQ(feedAddressFor(nullptr), DEFAULT_UPDATE_URL);
  EXPECT_EQ(feedAddressFor(""), "");
  EXPECT_EQ(feedAddressFor(" http://127.0.0.1:9/feed.json "), " http://127.0.0.1:9/feed.json ");
  EXPECT_EQ(feedAddressFor("http://127.0.0.1:9/версия.json"), "http://127.0.0.1:9/версия.json");
  EXPECT_EQ(feedAddressFor("http://127.0.0.1:9/\xFF.json"), DEFAULT_UPDATE_URL);
  EXPECT_EQ(feedAddressFor("http://127.0.0.1:9/\xED\xA0\x80.json"), DEFAULT_UPDATE_URL);

  setenv("TALLYRA_UPDATE_URL", "http://127.0.0.1:9/x", 1);
  EXPECT_EQ(feedAddress(), "http://127.0.0.1:9/x");
  unsetenv("TALLYRA_UPDATE_URL");
  EXPECT_EQ(feedAddress(), DEFAULT_UPDATE_URL);
  EXPECT_TRUE(DEFAULT_UPDATE_URL.starts_with("https://")) << DEFAULT_UPDATE_URL;
  EXPECT_TRUE(DEFAULT_DOWNLOAD_URL.starts_with("https://")) << DEFAULT_DOWNLOAD_URL;
  EXPECT_TRUE(DEFAULT_DOWNLOAD_URL.ends_with("/download")) << DEFAULT_DOWNLOAD_URL;
}

TEST_F(CheckTest, SpawnedCheckRunsOnItsOwnThreadWithA2MiBStack) {
  pointAt(server_.url("/newer"));
  spawnUpdateCheck(makeApp(dialogs_), true);
  ASSERT_TRUE(dialogs_->waitFor(1, 20s));
  auto entry = dialogs_->entries()[0];
  EXPECT_NE(entry.thread, std::this_thread::get_id());
  EXPECT_EQ(entry.stackSize, size_t{2 * 1024 * 1024});
}

TEST_F(CheckTest, TwoChecksInQuickSuccessionShowTwoBoxes) {
  pointAt(server_.url("/same"));
  spawnUpdateCheck(makeApp(dialogs_), true);
  spawnUpdateCheck(makeApp(dialogs_), true);
  ASSERT_TRUE(dialogs_->waitFor(2, 20s));
  auto entries = dialogs_->entries();
  EXPECT_NE(entries[0].thread, entries[1].thread);
}

TEST_F(CheckTest, DelayedCheckIsQuietAndStartsAfterFiveSeconds) {
  pointAt(server_.url("/newer"));
  auto start = std::chrono::steady_clock::now();
  std::thread startUp([app = makeApp(dialogs_)] { delayedUpdateCheck(app); });
  startUp.join();  // the start-up thread only waits and hands over
  EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);
  ASSERT_TRUE(dialogs_->waitFor(1, 20s));
  EXPECT_EQ(dialogs_->entries()[0].request.buttons->confirm, "Скачать");

  // Quiet: an up-to-date feed shows nothing.
  pointAt(server_.url("/same"));
  auto quiet = std::make_shared<RecordingDialogs>();
  delayedUpdateCheck(makeApp(quiet));
  EXPECT_FALSE(quiet->waitFor(1, 3s));
}

// The end of the program stops its checks: those reading the feed end without a box, the
// start-up thread's wait ends, and stop() returns once all their threads have ended. Afterwards
// no check starts.
TEST_F(CheckTest, StoppedChecksEndWithoutABoxAndNoneStartsAfterwards) {
  pointAt(server_.url("/slow"));
  UpdateChecks checks;
  std::atomic<bool> startUpEnded{false};
  ASSERT_TRUE(checks.start("tallyra-startup", 2 * 1024 * 1024, [&] {
    delayedUpdateCheck(makeApp(dialogs_), checks);
    startUpEnded = true;
  }));
  spawnUpdateCheck(makeApp(dialogs_), true, checks);
  spawnUpdateCheck(makeApp(dialogs_), false, checks);
  ASSERT_TRUE(waitUntil([&] { return slowRequests_ >= 2; }, 20s));
  EXPECT_FALSE(startUpEnded.load()) << "the start-up thread waits five seconds";

  // Only the stop can end them well within their own deadline.
  EXPECT_TRUE(checks.stop(UPDATE_REQUEST_TIMEOUT / 2)) << "the checks did not end";
  EXPECT_TRUE(startUpEnded.load()) << "stop() returned before the start-up thread ended";
  EXPECT_TRUE(dialogs_->entries().empty()) << dialogs_->entries()[0].request.message;

  // Once stopped, a check neither starts nor asks the feed; the start-up thread ends at once.
  pointAt(server_.url("/newer"));
  spawnUpdateCheck(makeApp(dialogs_), true, checks);
  delayedUpdateCheck(makeApp(dialogs_), checks);
  checkForUpdates(makeApp(dialogs_), true, checks);
  bool ran = false;
  EXPECT_FALSE(checks.start("", 1024 * 1024, [&] { ran = true; }));
  EXPECT_TRUE(checks.stop(0s));
  EXPECT_FALSE(ran);
  EXPECT_FALSE(dialogs_->waitFor(1, 1s));
  EXPECT_EQ(slowRequests_.load(), 2);
}

// A stand-in for the desktop's opener that writes down how it was called, after a pause, so that
// only a caller that waits sees the record. It also notes which signals it started with ignored.
class FakeOpener {
 public:
  FakeOpener() {
    char pattern[] = "/tmp/tallyra-opener-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
    dir_ = pattern;
    std::ofstream(path()) << "#!/bin/sh\nsleep 0.3\n"
                             "grep SigIgn /proc/$$/status > '"
                          << (dir_ / "ignored").string()
                          << "'\n"
                             "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' "
                             "\"$a\"; done; } >> '"
                          << log().string() << "'\n";
    fs::permissions(path(), fs::perms::owner_all);
  }
  ~FakeOpener() { fs::remove_all(dir_); }
  fs::path path() const { return dir_ / "opener"; }
  fs::path log() const { return dir_ / "calls.log"; }
  std::string calls() const { return read(log()); }
  // The opener's mask of ignored signals, as /proc shows it (hexadecimal).
  unsigned long long ignoredSignals() const {
    std::string line = read(dir_ / "ignored");
    size_t colon = line.find(':');
    return colon == std::string::npos ? ~0ull : std::stoull(line.substr(colon + 1), nullptr, 16);
  }

 private:
  static std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir_;
};

TEST(OpenDownloadPage, RunsTheOpenerOnceWithExactlyTheAddressAndWaits) {
  FakeOpener opener;
  // Characters a shell would act on must arrive untouched: no shell is involved.
  const std::string url = "https://dl.tallyra.example/get?a=1&b=$(touch x) 'q' \"w\";`id`";
  detail::openDownloadPageWith(opener.path(), url, false);
  EXPECT_EQ(opener.calls(), "") << "not confirmed: nothing runs";

  // The host ignores SIGPIPE; the opener must not inherit that.
  auto previous = std::signal(SIGPIPE, SIG_IGN);
  detail::openDownloadPageWith(opener.path(), url, true);
  std::signal(SIGPIPE, previous);
  EXPECT_EQ(opener.calls(), "1\n[" + url + "]\n");
  EXPECT_EQ(opener.ignoredSignals() & (1ull << (SIGPIPE - 1)), 0u);

  // An opener that cannot be started is ignored.
  detail::openDownloadPageWith((opener.path().parent_path() / "missing").string(), url, true);
  EXPECT_EQ(opener.calls(), "1\n[" + url + "]\n");
}

}  // namespace
}  // namespace tallyra
