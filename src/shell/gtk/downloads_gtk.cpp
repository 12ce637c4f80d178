// Downloads: the app origin's are saved in the user's download folder under a safe name that
// overwrites nothing; every other one is cancelled before anything is written.

#include <string>

#include "shell/downloads.hpp"
#include "shell/gtk/page_guard.hpp"
#include "shell/navigation.hpp"

namespace tallyra::shell::gtk {

namespace {

// The lines of a download go with the page's other lines.
void writeDownloadLine(WebKitDownload* download, const std::string& line) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  if (PageState* state = view ? pageStateOf(view) : nullptr)
    state->lines.write(line);
  else
    writeLine(line);
}

gboolean onDecideDestination(WebKitDownload* download, const char* suggested, gpointer) {
  withoutExceptions("download", [&] {
    std::filesystem::path folder =
        chooseDownloadFolder(g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD), g_get_home_dir());
    auto reserved = reserveDownloadFile(folder, safeDownloadName(suggested ? suggested : ""));
    if (!reserved) {
      writeDownloadLine(download, "download not saved: " + reserved.error().describe());
      webkit_download_cancel(download);
      return;
    }
    // The empty file holds the name for this download; the engine writes over it when done.
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, reserved->c_str());
  });
  return TRUE;
}

void onFailed(WebKitDownload* download, GError* error, gpointer) {
  withoutExceptions("download", [&] {
    const char* destination = webkit_download_get_destination(download);
    if (destination) releaseDownloadFile(destination);
    if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER))
      return;
    writeDownloadLine(
        download, std::string("download failed: ") + (error ? error->message : "unknown error") +
                      (destination ? std::string(" (") + destination + ")" : std::string()));
  });
}

void onDownloadStarted(WebKitNetworkSession*, WebKitDownload* download, gpointer data) {
  auto* view = static_cast<WebKitWebView*>(data);
  if (webkit_download_get_web_view(download) != view) return;
  withoutExceptions("download", [&] {
    PageState* state = pageStateOf(view);
    WebKitURIRequest* request = webkit_download_get_request(download);
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    if (!state || !uri || !downloadAllowed(uri, state->foreignFrameLoaded)) {
      writeDownloadLine(download, "download refused: " + addressForLog(uri ? uri : "") +
                                      " is not the app origin's own");
      webkit_download_cancel(download);
      return;
    }
    g_signal_connect(download, "decide-destination", G_CALLBACK(onDecideDestination), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(onFailed), nullptr);
  });
}

}  // namespace

void guardDownloads(PageState& state, WebKitNetworkSession* session) {
  // The session is shared by the program's views; each guard takes its own view's downloads and
  // lets go of the session when the view goes away.
  g_signal_connect_object(session, "download-started", G_CALLBACK(onDownloadStarted), state.view,
                          GConnectFlags(0));
}

}  // namespace tallyra::shell::gtk
