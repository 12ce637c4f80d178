// The main frame stays on the app origin.
//
// WebKitGTK 2.50 does not say which frame a navigation is for, so a navigation is let
// through unless it is wrong in every frame (a local file), and the main frame is held where the
// engine does say it is the main frame:
// - a content filter blocks a main-frame document from the web before any request is sent; the
//   load fails, and the failed load of the main frame hands the address to the browser;
// - the answer to a main-frame load (a filter that could not be installed, blob: addresses) is
//   refused unless it is the app origin's, a web address again going to the browser;
// - what the engine commits without asking anyone (about:blank) is replaced by the start
//   document, as after a crash.
// Subframes load whatever the page's own content security policy allows.

#include <gtk/gtk.h>

#include <string>

#include "shell/browser.hpp"
#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/page_guard.hpp"
#include "shell/navigation.hpp"

namespace tallyra::shell::gtk {

namespace {

constexpr char kStateKey[] = "tallyra-page-guard";

// Blocks documents from the web in the top frame only; subframes are the page's business. The
// filter acts before the request is sent, so an outside link is never fetched by the program
// (a one-time link the user follows still works in the browser).
constexpr std::string_view kNavigationFilter =
    R"([{"trigger":{"url-filter":"^https?:","resource-type":["document"],)"
    R"("load-context":["top-frame"]},"action":{"type":"block"}}])";
constexpr char kNavigationFilterName[] = "main-frame-stays-on-app";

void openOutside(PageState& state, const std::string& uri) {
  if (Status opened = openInBrowser(uri); !opened)
    state.lines.write("page: cannot open " + addressForLog(uri) +
                      " in the browser: " + opened.error().describe());
}

const char* requestUri(WebKitURIRequest* request) {
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  return uri ? uri : "";
}

// Acts on a main-frame document; false when it may load.
bool holdMainFrame(PageState& state, const std::string& uri) {
  switch (judgeMainFrame(uri)) {
    case PageAction::Load:
      return false;
    case PageAction::OpenInBrowser:
      openOutside(state, uri);
      return true;
    case PageAction::Refuse:
      state.lines.write("page: refused to show " + addressForLog(uri) + " in the window");
      return true;
  }
  return true;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer data) {
  gboolean handled = FALSE;
  withoutExceptions("page navigation", [&] {
    auto* state = static_cast<PageState*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      std::string uri = requestUri(webkit_response_policy_decision_get_request(response));
      if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) {
        if (isForeignDocument(uri)) state->foreignFrameLoaded = true;
        return;
      }
      handled = holdMainFrame(*state, uri);
    } else {
      WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      std::string uri = requestUri(webkit_navigation_action_get_request(action));
      if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        if (judgeNewWindow(uri) == PageAction::OpenInBrowser) openOutside(*state, uri);
        handled = TRUE;
      } else {
        // Drops are the shell's too (the window takes them), so a dropped file never gets here.
        handled = judgeNavigation(uri) == PageAction::Refuse;
      }
    }
    if (handled) webkit_policy_decision_ignore(decision);
  });
  return handled;
}

// window.open() and "Open Link in New Window" in the context menu ask for a new view here without
// a policy decision (a link with target="_blank" comes as a new-window decision instead). The
// program never opens a window for the page.
GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
  withoutExceptions("page new window", [&] {
    std::string uri = requestUri(webkit_navigation_action_get_request(action));
    if (judgeNewWindow(uri) == PageAction::OpenInBrowser)
      openOutside(*static_cast<PageState*>(data), uri);
  });
  return nullptr;
}

// A failed main-frame load leaves the page that was there; the engine's own error page would take
// its place, so it is shown only for the app origin's documents.
gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, const char* failingUri, GError* error,
                      gpointer data) {
  gboolean handled = FALSE;
  withoutExceptions("page load", [&] {
    std::string uri = failingUri ? failingUri : "";
    if (isAppAddress(uri)) return;
    handled = TRUE;
    // A load the program refused itself, or one another load replaced, asks for nothing more.
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR,
                        WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
      return;
    holdMainFrame(*static_cast<PageState*>(data), uri);
  });
  return handled;
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  withoutExceptions("page load", [&] {
    auto* state = static_cast<PageState*>(data);
    // A new document has no frames yet.
    state->foreignFrameLoaded = false;
    const char* committed = webkit_web_view_get_uri(view);
    std::string uri = committed ? committed : "";
    if (isAppAddress(uri) || uri == kStoppedPageAddress) return;
    state->lines.write("page: the window left the app origin for " + addressForLog(uri) +
                       "; loading the start document again");
    webkit_web_view_load_uri(view, state->startAddress.c_str());
  });
}

void onFilterSaved(GObject* store, GAsyncResult* result, gpointer data) {
  GObjectPtr<WebKitWebView> view(WEBKIT_WEB_VIEW(data));
  withoutExceptions("navigation filter", [&] {
    GError* error = nullptr;
    WebKitUserContentFilter* filter = webkit_user_content_filter_store_save_finish(
        WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
    if (filter) {
      webkit_user_content_manager_add_filter(webkit_web_view_get_user_content_manager(view.get()),
                                             filter);
      webkit_user_content_filter_unref(filter);
    } else {
      writeLine(std::string("navigation filter: ") + (error ? error->message : "not compiled") +
                "; outside addresses are caught when their answer arrives");
      g_clear_error(&error);
    }
    if (PageState* state = pageStateOf(view.get()))
      webkit_web_view_load_uri(view.get(), state->startAddress.c_str());
  });
}

}  // namespace

void guardPage(WebKitWebView* view, WebKitNetworkSession* session, PageGuardSettings settings) {
  auto* state = new PageState;
  state->view = view;
  state->startAddress = std::move(settings.startAddress);
  g_object_set_data_full(G_OBJECT(view), kStateKey, state,
                         [](gpointer owned) { delete static_cast<PageState*>(owned); });
  guardNavigation(*state);
  guardDownloads(*state, session);
  guardWebProcess(*state);
  startWithNavigationFilter(*state, settings.cacheFolder);
}

PageState* pageStateOf(WebKitWebView* view) {
  return static_cast<PageState*>(g_object_get_data(G_OBJECT(view), kStateKey));
}

void guardNavigation(PageState& state) {
  g_signal_connect(state.view, "decide-policy", G_CALLBACK(onDecidePolicy), &state);
  g_signal_connect(state.view, "create", G_CALLBACK(onCreate), &state);
  g_signal_connect(state.view, "load-failed", G_CALLBACK(onLoadFailed), &state);
  g_signal_connect(state.view, "load-changed", G_CALLBACK(onLoadChanged), &state);
}

void startWithNavigationFilter(PageState& state, const std::string& cacheFolder) {
  g_autofree char* folder = g_build_filename(cacheFolder.c_str(), "navigation-filter", nullptr);
  GObjectPtr<WebKitUserContentFilterStore> store(webkit_user_content_filter_store_new(folder));
  g_autoptr(GBytes) rules = g_bytes_new_static(kNavigationFilter.data(), kNavigationFilter.size());
  // The view is held until the filter is in place; the first load waits for it, so no page runs
  // before the filter does.
  webkit_user_content_filter_store_save(store.get(), kNavigationFilterName, rules, nullptr,
                                        onFilterSaved, g_object_ref(state.view));
}

}  // namespace tallyra::shell::gtk
