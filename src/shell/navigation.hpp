#pragma once

// Where the page may take the window. The window shows the app origin and nothing else: an
// outside web address goes to the user's browser, every other address is refused. These are the
// decisions; the web view's signals that ask for them are in src/shell/gtk/.

#include <string>
#include <string_view>

namespace tallyra::shell {

// True for an address on the app origin ("tallyra://app" followed by nothing, a path, a query or
// a fragment). Scheme and host are compared without regard to case.
bool isAppAddress(std::string_view uri);

// True for an http or https address that can be handed to the desktop's opener as one argument:
// it has something after the scheme and holds no space or control character (the engine
// percent-encodes those, so an address that has one did not come from it).
bool isWebAddress(std::string_view uri);

enum class PageAction {
  Load,           // let the engine load it
  OpenInBrowser,  // refuse it here and hand it to the user's default browser
  Refuse,         // refuse it
};

// A navigation in some frame of the page. The engine (WebKitGTK 2.50; frame information arrives
// with the 2.55 development series) does not say which frame asks, so this decides only what holds
// in every frame: a local file is never loaded. Subframes otherwise load what the page's own
// content security policy lets them; the main frame is judged again, by judgeMainFrame, when it is
// known to be the main frame.
PageAction judgeNavigation(std::string_view uri);

// A document the main frame is about to show, or failed to load: the app origin loads, a web
// address opens in the browser, anything else (about:, blob:, data:, file:, unknown schemes) is
// refused.
PageAction judgeMainFrame(std::string_view uri);

// A request for a new window (window.open, target="_blank", "open in new window"). The program
// never opens a window of its own for the page: a web address opens in the browser, anything else
// is refused.
PageAction judgeNewWindow(std::string_view uri);

// True when a frame's document at `uri` belongs to another origin than the app's: anything but an
// app-origin address or a blob the app origin made. A data: document has an origin of its own.
bool isForeignDocument(std::string_view uri);

// Whether a download of `uri` is saved. Addresses that name the app origin as their owner (its
// documents, blob: addresses it made) are. A data: address names no owner, and the engine does
// not say which frame started a download, so one is saved only while the page has loaded no
// frame of another origin; every other address is refused.
bool downloadAllowed(std::string_view uri, bool pageHasForeignFrame);

// `uri` fit for a line of standard error: printable ASCII only (anything else becomes "?") and
// cut to a bounded length, since a data: address can be megabytes long.
std::string addressForLog(std::string_view uri);

}  // namespace tallyra::shell
