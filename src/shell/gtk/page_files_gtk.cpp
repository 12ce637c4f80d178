/*
 * Serves the file-store calls that pages on the app origin send to the host. answer checks each
 * request on the main thread against this run's key, then post queues a job for the one I/O thread
 * in serve, which runs the jobs in the order they came against a FileStore it alone owns; each
 * answer returns through postToMainThread. attach tags a view with a numeric id, gives its
 * app-origin frames the file-system script, and queues a release of that id's state when the page
 * goes. stop drains the queue before the thread ends, because serve returns only once the queue is
 * empty.
 */
#include "shell/gtk/page_files_gtk.hpp"

#include <libsoup/soup.h>

#include <optional>
#include <vector>

#include "shell/gtk/app_origin.hpp"
#include "shell/main_thread.hpp"
#include "shell/run_key.hpp"

namespace tallyra::shell::gtk {

namespace {

// The object-data key that holds a view's id. Ids start at 1, so 0 means a view that attach never
// saw.
constexpr char kViewKey[] = "tallyra-page-files-view";

std::optional<std::string> header(SoupMessageHeaders* headers, const char* name) {
  if (!headers) return std::nullopt;
  const char* value = soup_message_headers_get_one(headers, name);
  if (!value) return std::nullopt;
  return std::string(value);
}

// Reads the whole body of a call, or nothing when it is larger than any call can be.
std::optional<std::vector<uint8_t>> readBody(GInputStream* stream) {
  std::vector<uint8_t> body;
  // A request with no body stream reads as an empty call.
  if (!stream) return body;
  uint8_t buffer[1 << 16];
  for (;;) {
    gssize n = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr);
    // A read error gives nothing, and answer then reports it as a call that is too large.
    if (n < 0) return std::nullopt;
    if (n == 0) return body;
    // The bound is checked before appending, so the body never grows past kLongestStoreCall: with
    // room for 10 more bytes, a chunk of 11 ends the read.
    if (body.size() + static_cast<size_t>(n) > kLongestStoreCall) return std::nullopt;
    body.insert(body.end(), buffer, buffer + n);
  }
}

uint64_t viewId(WebKitWebView* view) {
  // Gives 0 for a null view and for one whose data was never set.
  return view ? static_cast<uint64_t>(GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(view), kViewKey)))
              : 0;
}

}  // namespace

PageFiles::PageFiles(std::filesystem::path folder)
    : folder_(std::move(folder)), key_(makeHexKey()), thread_([this] { serve(); }) {}

PageFiles::~PageFiles() {
  stop();
}

void PageFiles::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  // Waking after the lock is released lets serve see stopping_ without waiting on this thread.
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PageFiles::post(std::function<void(FileStore&)> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // After stop, new jobs are dropped and never run.
    if (stopping_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// The I/O thread: the store is made here, used only here, and gone when the thread ends.
void PageFiles::serve() {
  std::unique_ptr<FileStore> store;
  for (;;) {
    std::function<void(FileStore&)> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Once stopping_ is set, jobs still queued keep running, and the thread returns only when
      // none are left.
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // The store is made on the first job, so its folder is untouched until a call arrives.
    if (!store) store = std::make_unique<FileStore>(folder_);
    job(*store);
  }
}

void PageFiles::answer(WebKitURISchemeRequest* request, AppRoute route) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (route == AppRoute::PageFilesScript) {
    finishAppRequest(request, answerPageFilesScript());
    return;
  }
  if (route == AppRoute::WorkerScript) {
    finishAppRequest(request, answerWorkerScript(uri ? uri : ""));
    return;
  }

  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  StoreCaller caller;
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  caller.method = method ? method : "";
  caller.key = header(headers, std::string(kStoreKeyHeader).c_str());
  caller.origin = header(headers, "Origin");
  caller.referrer = header(headers, "Referer");
  const char* page = view ? webkit_web_view_get_uri(view) : nullptr;
  caller.pageAddress = page ? page : "";
  const uint64_t owner = viewId(view);
  // A request from an unattached view (id 0) is refused without checking its key.
  Status admitted = owner ? admitStoreCall(caller, key_) : Status(Error{"an unknown web view"});
  if (!admitted) {
    const std::string& reason = admitted.error().describe();
    // The refusal's reason is sent back as the body of a 403 answer.
    finishAppRequest(request, pageFilesAnswer(403, "text/plain", {reason.begin(), reason.end()}));
    return;
  }

  // The request and its body are handed to the I/O thread and come back to the main thread,
  // where they are finished and let go. When the loop has stopped they are left to the process's
  // end: WebKit objects must not be released on another thread.
  g_object_ref(request);
  GInputStream* body = webkit_uri_scheme_request_get_http_body(request);
  post([request, body, owner](FileStore& store) {
    std::optional<std::vector<uint8_t>> call = readBody(body);
    std::vector<uint8_t> answer =
        call ? runStoreCall(store, owner, *call)
             : storeFailure(FileFault::TooLarge, "the call is larger than the store reads");
    (void)postToMainThread([request, body, answer = std::move(answer)]() mutable {
      finishAppRequest(request,
                       pageFilesAnswer(200, "application/octet-stream", std::move(answer)));
      if (body) g_object_unref(body);
      g_object_unref(request);
    });
  });
}

void PageFiles::releaseView(uint64_t view) {
  post([view](FileStore& store) { store.releaseView(view); });
}

void PageFiles::attach(WebKitWebView* view, WebKitUserContentManager* content) {
  // Only the main thread calls attach, so this counter needs no lock, and ids are not reused
  // within a run.
  const uint64_t id = nextView_++;
  g_object_set_data(G_OBJECT(view), kViewKey, GSIZE_TO_POINTER(static_cast<gsize>(id)));

  const std::string pattern = std::string(kAppOrigin) + "/*";
  // The pattern covers the app origin only, so frames of other origins get neither the script nor
  // the key.
  const char* allowed[] = {pattern.c_str(), nullptr};
  WebKitUserScript* script = webkit_user_script_new(
      pageFilesFrameScript(key_).c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);

  // A new document, a web process that ended, a view that went: what the old page held goes.
  g_signal_connect(view, "load-changed",
                   G_CALLBACK(+[](WebKitWebView* changed, WebKitLoadEvent event, gpointer self) {
                     // Committed rather than started: the old page's state is released only once
                     // the new document has replaced it.
                     if (event == WEBKIT_LOAD_COMMITTED)
                       static_cast<PageFiles*>(self)->releaseView(viewId(changed));
                   }),
                   this);
  g_signal_connect(
      view, "web-process-terminated",
      G_CALLBACK(+[](WebKitWebView* ended, WebKitWebProcessTerminationReason, gpointer self) {
        static_cast<PageFiles*>(self)->releaseView(viewId(ended));
      }),
      this);
  g_signal_connect(view, "destroy", G_CALLBACK(+[](WebKitWebView* gone, gpointer self) {
                     static_cast<PageFiles*>(self)->releaseView(viewId(gone));
                   }),
                   this);
}

}  // namespace tallyra::shell::gtk
