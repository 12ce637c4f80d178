#include "http_client.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <optional>

#include "http_client_internal.hpp"
#include "trusted_roots.hpp"
#include "utf8.hpp"

namespace tallyra {

namespace {

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
  void operator()(char* text) const { curl_free(text); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;
using CurlUrlPtr = std::unique_ptr<CURLU, CurlDeleter>;
// CURLM and CURL are the same type to the compiler, so the multi handle has a deleter of its own.
struct CurlMultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using CurlMultiPtr = std::unique_ptr<CURLM, CurlMultiDeleter>;
using CurlText = std::unique_ptr<char, CurlDeleter>;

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
  CURL* curl = nullptr;
  std::string body;
  size_t limit = 0;
  bool tooBig = false;
  bool headDone = false;   // the head of the latest response has been read
  long status = 0;         // of the latest response
  std::string location;    // its first Location header, which libcurl follows for any 3xx
  bool downgrade = false;  // a redirect from https to http was refused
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

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// Whether following `location` from the request libcurl is answering now leads from https to
// http. The address is resolved as libcurl resolves it when it follows a redirect; one that
// cannot be read that way is judged by its text.
bool redirectDowngrades(CURL* curl, const std::string& location) {
  const char* current = nullptr;
  if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || !current ||
      !startsWithIgnoringCase(current, "https:"))
    return false;
  CurlUrlPtr target(curl_url());
  char* scheme = nullptr;
  if (!target || curl_url_set(target.get(), CURLUPART_URL, current, 0) != CURLUE_OK ||
      curl_url_set(target.get(), CURLUPART_URL, location.c_str(),
                   CURLU_URLENCODE | CURLU_ALLOW_SPACE) != CURLUE_OK ||
      curl_url_get(target.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK)
    return startsWithIgnoringCase(location, "http:");
  CurlText owned(scheme);
  std::string_view text(owned.get());
  return text.size() == 4 && startsWithIgnoringCase(text, "http");
}

// Watches the head of every response. At the end of a head that libcurl is about to follow, a
// redirect from an https request to an http address ends the exchange: whoever sits on the plain
// connection could answer in the verified server's name.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t length = size * count;
  std::string_view line(data, length);
  if (line.starts_with("HTTP/")) {
    transfer->headDone = false;
    transfer->status = 0;
    transfer->location.clear();
    size_t space = line.find(' ');
    if (space != std::string_view::npos && line.size() >= space + 4) {
      std::string_view code = line.substr(space + 1, 3);
      if (code.find_first_not_of("0123456789") == std::string_view::npos)
        transfer->status = std::stol(std::string(code));
    }
  } else if (startsWithIgnoringCase(line, "location:") && transfer->location.empty()) {
    transfer->location = std::string(trimmed(line.substr(9)));
  }
  if (line == "\r\n" || line == "\n") {
    transfer->headDone = true;
    if (transfer->status >= 300 && transfer->status < 400 && !transfer->location.empty() &&
        redirectDowngrades(transfer->curl, transfer->location)) {
      transfer->downgrade = true;
      return 0;  // anything but `length` stops the transfer
    }
  }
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

// Runs the configured exchange to its end, or until `stop` (if any) is raised. Nothing: stopped.
// The multi interface is used for its wait, which also watches the stop signal's descriptor.
std::optional<CURLcode> perform(CURL* curl, const StopSignal* stop) {
  auto stopRaised = [stop] { return stop && stop->raised(); };
  if (stopRaised()) return std::nullopt;
  CurlMultiPtr multi(curl_multi_init());
  if (!multi) return CURLE_OUT_OF_MEMORY;
  if (curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
  curl_waitfd wake{stop ? stop->waitable() : -1, CURL_WAIT_POLLIN, 0};
  const unsigned extraCount = wake.fd >= 0 ? 1 : 0;

  std::optional<CURLcode> result;
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) {
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi.get(), &left))
        if (message->msg == CURLMSG_DONE) result = message->data.result;
      if (!result) result = CURLE_FAILED_INIT;
      break;
    }
    if (stopRaised()) break;
    // A raised signal wakes the wait at once through its descriptor; without one, the wait
    // returns within a second and the flag is read again.
    if (curl_multi_poll(multi.get(), extraCount ? &wake : nullptr, extraCount, 1000, nullptr) !=
        CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
  }
  // Stopped: a name lookup still running on libcurl's resolver thread is not waited for.
  if (!result) curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  curl_multi_remove_handle(multi.get(), curl);
  return result;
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

StopSignal::StopSignal() {
  if (::pipe(pipe_) != 0) {
    pipe_[0] = pipe_[1] = -1;
    return;
  }
  for (int end : pipe_) ::fcntl(end, F_SETFD, FD_CLOEXEC);
}

StopSignal::~StopSignal() {
  for (int end : pipe_)
    if (end >= 0) ::close(end);
}

void StopSignal::raise() {
  if (raised_.exchange(true)) return;
  // One byte, never read: the reading end stays readable for every wait from now on.
  if (pipe_[1] >= 0) {
    ssize_t written = ::write(pipe_[1], "x", 1);
    (void)written;  // a full pipe is readable already
  }
}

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
  transfer.curl = curl.get();
  transfer.limit = options.maxBodyBytes;
  const std::string agent = userAgent();
  if (CURLcode rc =
          configure(curl.get(), parsed.get(), options, rootsPem, transfer, errorBuffer, agent);
      rc != CURLE_OK)
    return Error{prefix + describe(rc, errorBuffer)};

  std::optional<CURLcode> performed = perform(curl.get(), options.stop);
  if (!performed) return Error{prefix + "the transfer was stopped"};
  CURLcode rc = *performed;
  if (rc == CURLE_OK) return decodeUtf8Lossy(transfer.body);

  if (transfer.downgrade) return Error{prefix + "refused a redirect from https to http"};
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
