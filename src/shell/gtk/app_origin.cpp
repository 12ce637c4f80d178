#include "shell/gtk/app_origin.hpp"

#include <libsoup/soup.h>

#include <string>

#include "documents.hpp"
#include "shell/gtk/glib_ptr.hpp"

namespace tallyra::shell::gtk {

namespace {

// The engine features the user interface relies on that this engine keeps switched off by
// default: the storage API (persistence request, estimate) and the origin-private file system
// with writable streams and the synchronous access handles of the database worker.
constexpr const char* kNeededFeatures[] = {"StorageAPI", "StorageAPIEstimate", "FileSystem",
                                           "FileSystemWritableStream", "AccessHandle"};

const char* reasonPhrase(int status) {
  return status == 200 ? "OK" : "Internal Server Error";
}

// Every request of the web view to the app origin is answered here, on the main thread, from the
// compiled-in documents.
void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
  const auto& config = *static_cast<std::shared_ptr<const ShellConfig>*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  AppResponse answer = answerAppRequest(config->documents, uri ? uri : "");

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

void releaseConfig(gpointer data) {
  delete static_cast<std::shared_ptr<const ShellConfig>*>(data);
}

}  // namespace

void registerAppOrigin(WebKitWebContext* context, std::shared_ptr<const ShellConfig> config) {
  const std::string scheme(kAppScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answerRequest,
                                         new std::shared_ptr<const ShellConfig>(std::move(config)),
                                         releaseConfig);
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
