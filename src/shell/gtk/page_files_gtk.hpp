#pragma once

#include <webkit/webkit.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "shell/file_store.hpp"
#include "shell/page_files.hpp"

namespace tallyra::shell::gtk {

// The host's file store as the web views reach it (see src/shell/page_files.hpp): the calls that
// come to the app origin run on an I/O thread of their own, in the order they came, and their
// answers go back on the main thread. Each web view's frames get the file system and this run's
// key; what a view's page held is released when the page goes (a load, the end of its web
// process, the view itself).
class PageFiles {
 public:
  // `folder` is where the store keeps its files; nothing there is touched until the first call.
  explicit PageFiles(std::filesystem::path folder);
  ~PageFiles();
  PageFiles(const PageFiles&) = delete;
  PageFiles& operator=(const PageFiles&) = delete;

  // Answers a request of the app origin that routeAppRequest gave to the file store.
  void answer(WebKitURISchemeRequest* request, AppRoute route);

  // Gives the frames of a web view the file system, before the view loads anything.
  void attach(WebKitWebView* view, WebKitUserContentManager* content);

  // Runs the calls in hand and ends the I/O thread; later calls are not answered.
  void stop();

 private:
  void post(std::function<void(FileStore&)> job);
  void releaseView(uint64_t view);
  void serve();

  const std::filesystem::path folder_;
  const std::string key_;
  uint64_t nextView_ = 1;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void(FileStore&)>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tallyra::shell::gtk
