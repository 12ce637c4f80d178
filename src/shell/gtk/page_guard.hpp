#pragma once

// Keeps the window the app's: the main frame stays on the app origin (outside web addresses and
// new windows go to the user's browser), downloads of the app's own pages are saved in the user's
// download folder and all others refused, and a web process that ends is followed by the start
// document or, when it keeps ending, by the host's own page. The decisions are in src/shell/
// (navigation, downloads, page_recovery); this is the web view's side of them.

#include <webkit/webkit.h>

#include <cstdio>
#include <exception>
#include <string>

#include "shell/gtk/stderr_lines.hpp"
#include "shell/page_recovery.hpp"

namespace tallyra::shell::gtk {

struct PageGuardSettings {
  std::string startAddress;  // the start document on the app origin
  std::string cacheFolder;   // the program's cache folder; the navigation filter is kept in it
};

// Connects the guard to `view` and to the downloads of `session`, then loads the start document
// (once the navigation filter is in place). Everything the guard holds goes away with the view.
void guardPage(WebKitWebView* view, WebKitNetworkSession* session, PageGuardSettings settings);

// What the three parts of the guard share, one per web view.
struct PageState {
  WebKitWebView* view = nullptr;  // not owned: the state lives on the view and dies with it
  std::string startAddress;
  // A frame of another origin has been loaded since the main frame's document was. The engine
  // does not say which frame starts a download, so while this holds a download that names no
  // owner (data:) is refused.
  bool foreignFrameLoaded = false;
  PageEndCounter ends;
  // What the guard refused and why, written to standard error: a page can make these lines happen
  // as often as it likes, so they are throttled.
  ThrottledLines lines{[](size_t count) {
    return "page: " + std::to_string(count) + " more line" + (count == 1 ? " was" : "s were") +
           " not written";
  }};
};

// The parts, each in a file of its own.
void guardNavigation(PageState& state);
void guardDownloads(PageState& state, WebKitNetworkSession* session);
void guardWebProcess(PageState& state);
// Starts loading the start document once the navigation filter is compiled and installed.
void startWithNavigationFilter(PageState& state, const std::string& cacheFolder);

// The guard's state on `view`, or nothing for a view that is not guarded.
PageState* pageStateOf(WebKitWebView* view);

// Runs `body` inside a signal handler: an exception (here only running out of memory can throw)
// is written to standard error instead of escaping into the engine's C code.
template <class Body>
void withoutExceptions(const char* where, Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", where, error.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unknown error\n", where);
  }
}

}  // namespace tallyra::shell::gtk
