#include "http_client.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "http_client_internal.hpp"
#include "trusted_roots.hpp"
#include "utf8.hpp"

namespace tallyra {

namespace {

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;
using CurlUrlPtr = std::unique_ptr<CURLU, CurlDeleter>;

// libcurl's global set-up is not safe to race; every check thread passes through here first.
bool initCurlOnce() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  return ok;
}

std::string userAgent() {
  std::string agent = "Tallyra-update-check";
  if (const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW); info)
    agent += std::string(" libcurl/") + info->version;
  return agent;
}

// What the callbacks learn while the exchange runs.
struct Transfer {
  std::string body;
  size_t limit = 0;
  bool tooBig = false;
  bool headDone = false;  // the head of the latest response has been read
};

// libcurl hands over the body already decoded (gzip), so the limit counts decoded bytes.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t length = size * count;
  if (length > transfer->limit - transfer->body.size()) {
    transfer->tooBig = true;
    return 0;  // anything but `length` stops the transfer with CURLE_WRITE_ERROR
  }
  transfer->body.append(data, length);
  return length;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t length = size * count;
  std::string_view line(data, length);
  if (line.starts_with("HTTP/")) transfer->headDone = false;
  if (line == "\r\n" || line == "\n") transfer->headDone = true;
  return length;
}

// Every option is set explicitly, so that neither libcurl's build-time defaults nor the
// environment (proxy variables, SSL_CERT_FILE, SSL_CERT_DIR) change what the check does.
CURLcode configure(CURL* curl, CURLU* url, const HttpOptions& options, std::string_view rootsPem,
                   Transfer& transfer, char* errorBuffer, const std::string& agent) {
  curl_blob roots{const_cast<char*>(rootsPem.data()), rootsPem.size(), CURL_BLOB_NOCOPY};
  CURLcode rc = CURLE_OK;
  auto set = [&rc](CURLcode result) {
    if (rc == CURLE_OK) rc = result;
  };
  set(curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer));
  set(curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L));
  set(curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L));
  set(curl_easy_setopt(curl, CURLOPT_CURLU, url));
  set(curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L));
  set(curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)));
  set(curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L));
  set(curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects));
  set(curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count())));
  // An empty proxy turns proxies off, environment variables included.
  set(curl_easy_setopt(curl, CURLOPT_PROXY, ""));
  set(curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str()));
  // libcurl sends "Accept: */*" on its own; "gzip" also makes it decode such bodies.
  set(curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip"));
  // Statuses of 400 and more end the exchange at the head, before any body is read.
  set(curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L));
  set(curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L));
  // The compiled-in roots and nothing else: no CA file, no CA folder, no system store.
  set(curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr));
  set(curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr));
  set(curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &roots));
  set(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody));
  set(curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer));
  set(curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader));
  set(curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer));
  return rc;
}

std::string describe(CURLcode code, const char* errorBuffer) {
  if (errorBuffer[0] != '\0') return errorBuffer;
  return curl_easy_strerror(code);
}

bool isReadError(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace detail {

std::string_view embeddedRootsPem() {
  return {generated::kTrustedRootsPem, generated::kTrustedRootsPemSize};
}

Result<std::string> fetchTextTrusting(const std::string& url, const HttpOptions& options,
                                      std::string_view rootsPem) {
  const std::string prefix = "error sending request for url (" + url + "): ";
  if (!initCurlOnce()) return Error{prefix + "the HTTP library could not be initialised"};

  // The address is parsed once, strictly: no scheme is guessed and no blank is allowed.
  CurlUrlPtr parsed(curl_url());
  if (!parsed) return Error{prefix + "out of memory"};
  if (CURLUcode uc = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); uc != CURLUE_OK)
    return Error{prefix + curl_url_strerror(uc)};

  CurlPtr curl(curl_easy_init());
  if (!curl) return Error{prefix + "the HTTP library could not be initialised"};
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Transfer transfer;
  transfer.limit = options.maxBodyBytes;
  const std::string agent = userAgent();
  if (CURLcode rc =
          configure(curl.get(), parsed.get(), options, rootsPem, transfer, errorBuffer, agent);
      rc != CURLE_OK)
    return Error{prefix + describe(rc, errorBuffer)};

  CURLcode rc = curl_easy_perform(curl.get());
  if (rc == CURLE_OK) return decodeUtf8Lossy(transfer.body);

  if (transfer.tooBig)
    return Error{"response body from url (" + url + ") is too big: more than " +
                 std::to_string(options.maxBodyBytes) + " bytes"};
  if (rc == CURLE_HTTP_RETURNED_ERROR) {
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return Error{"HTTP status " + std::to_string(status) + " for url (" + url + ")"};
  }
  if (transfer.headDone && isReadError(rc))
    return Error{"error reading response body from url (" + url +
                 "): " + describe(rc, errorBuffer)};
  return Error{prefix + describe(rc, errorBuffer)};
}

}  // namespace detail

Result<std::string> fetchText(const std::string& url, const HttpOptions& options) {
  return detail::fetchTextTrusting(url, options, detail::embeddedRootsPem());
}

size_t trustedRootCount() {
  return generated::kTrustedRootCount;
}

}  // namespace tallyra
