// A web process that ends: the start document again, or the host's own page when the page keeps
// ending. The engine keeps the last picture and starts no process by itself; a load does.

#include <string>

#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/page_guard.hpp"

namespace tallyra::shell::gtk {

namespace {

std::string describe(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "went over its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "was ended by the program";
  }
  return "ended for an unknown reason";
}

struct NextLoad {
  GObjectPtr<WebKitWebView> view;
  AfterPageEnd after;
};

gboolean loadAfterEnd(gpointer data) {
  withoutExceptions("web process", [&] {
    auto* next = static_cast<NextLoad*>(data);
    PageState* state = pageStateOf(next->view.get());
    if (!state) return;
    if (next->after == AfterPageEnd::LoadStartDocument) {
      webkit_web_view_load_uri(next->view.get(), state->startAddress.c_str());
    } else {
      std::string page = stoppedPageHtml(state->startAddress);
      webkit_web_view_load_alternate_html(next->view.get(), page.c_str(),
                                          std::string(kStoppedPageAddress).c_str(), nullptr);
    }
  });
  return G_SOURCE_REMOVE;
}

void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                            gpointer data) {
  withoutExceptions("web process", [&] {
    auto* state = static_cast<PageState*>(data);
    const char* shown = webkit_web_view_get_uri(view);
    std::string line = "page: the web process " + describe(reason);
    AfterPageEnd after;
    if (shown && shown == kStoppedPageAddress) {
      // The host's own page ended: it is shown again, and nothing is reloaded behind the
      // user's back.
      after = AfterPageEnd::ShowStoppedPage;
      line += "; showing the interface-stopped page again";
    } else {
      after = state->ends.recordEnd(PageEndCounter::Clock::now());
      line += after == AfterPageEnd::LoadStartDocument
                  ? "; loading the start document again"
                  : "; it ended " + std::to_string(PageEndCounter::kEndsThatStop) +
                        " times within a minute, showing the interface-stopped page";
    }
    state->lines.write(line);
    // From the loop, after every handler of this signal has let go of what the old page held.
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, loadAfterEnd,
                    new NextLoad{GObjectPtr<WebKitWebView>::ref(view), after},
                    [](gpointer next) { delete static_cast<NextLoad*>(next); });
  });
}

}  // namespace

void guardWebProcess(PageState& state) {
  g_signal_connect(state.view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated),
                   &state);
}

}  // namespace tallyra::shell::gtk
