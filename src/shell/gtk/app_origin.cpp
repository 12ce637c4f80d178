#include "shell/gtk/app_origin.hpp"

#include <libsoup/soup.h>

#include <string>

#include "documents.hpp"
#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/page_files_gtk.hpp"
#include "shell/page_files.hpp"

namespace tallyra::shell::gtk {

namespace {

// The engine features the user interface relies on that this engine keeps switched off by
// default: the storage API (persistence request, estimate) and the origin-private file system
// with its writable streams. "AccessHandle" only makes the engine declare the interface of
// synchronous access handles in workers: it cannot open one on this platform, so the page's file
// system, those handles included, is the host's (page_files.hpp).
constexpr const char* kNeededFeatures[] = {"StorageAPI", "StorageAPIEstimate", "FileSystem",
                                           "FileSystemWritableStream", "AccessHandle"};

const char* reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    default:
      return "Internal Server Error";
  }
}

struct AppOrigin {
  std::shared_ptr<const ShellConfig> config;
  std::shared_ptr<PageFiles> files;
};

// Every request of the web view to the app origin is answered here, on the main thread: from the
// compiled-in documents, or by the file store.
void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
  const auto* origin = static_cast<const AppOrigin*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  AppRoute route = routeAppRequest(uri ? uri : "");
  if (route != AppRoute::Document && origin->files) {
    origin->files->answer(request, route);
    return;
  }
  finishAppRequest(request, answerAppRequest(origin->config->documents, uri ? uri : ""));
}

void releaseOrigin(gpointer data) {
  delete static_cast<AppOrigin*>(data);
}

}  // namespace

void finishAppRequest(WebKitURISchemeRequest* request, AppResponse answer) {
  // The bytes own the body until the engine has read it.
  auto* owned = new std::vector<uint8_t>(std::move(answer.body));
  const gsize length = owned->size();
  g_autoptr(GBytes) body = g_bytes_new_with_free_func(
      owned->data(), length,
      [](gpointer bytes) { delete static_cast<std::vector<uint8_t>*>(bytes); }, owned);
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(body));

  GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(length)));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status),
                                        reasonPhrase(answer.status));
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
    if (g_ascii_strcasecmp(name.c_str(), "Content-Type") == 0)
      webkit_uri_scheme_response_set_content_type(response.get(), value.c_str());
  }
  // The response takes over the headers.
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void registerAppOrigin(WebKitWebContext* context, std::shared_ptr<const ShellConfig> config,
                       std::shared_ptr<PageFiles> files) {
  const std::string scheme(kAppScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answerRequest,
                                         new AppOrigin{std::move(config), std::move(files)},
                                         releaseOrigin);
  // A secure scheme gives the page a secure context (Web Crypto, Web Locks, the storage API and
  // the origin-private file system); a CORS-enabled one lets module scripts, module workers and
  // fetch() load from it.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

void enableWebFeatures(WebKitSettings* settings) {
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    const char* identifier = webkit_feature_get_identifier(feature);
    for (const char* needed : kNeededFeatures)
      if (g_strcmp0(identifier, needed) == 0)
        webkit_settings_set_feature_enabled(settings, feature, TRUE);
  }
  webkit_feature_list_unref(features);
}

std::string startAddress(const WindowSettings& window) {
  return std::string(kAppOrigin) + "/" + window.startDocument;
}

}  // namespace tallyra::shell::gtk
