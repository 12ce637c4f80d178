#include "shell/gtk/page_bridge.hpp"

#include <cstdio>
#include <deque>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "documents.hpp"
#include "fatal.hpp"
#include "permissions.hpp"
#include "shell/page_message.hpp"

namespace tallyra::shell::gtk {

namespace {

constexpr char kHandlerName[] = "tallyraBridge";

// The schemes the shell answers itself: pages on them are local callers, and only they get the
// bridge script. The app origin's scheme is the only one this shell registers.
constexpr std::string_view kLocalSchemes[] = {kAppScheme};

// A dropped call must never settle, yet WebKit answers a reply object that is released unanswered
// with `undefined`. The bridge therefore keeps the reply objects of dropped calls. A page that
// floods the bridge with keyless calls would grow that list without end, so past this many the
// oldest is released with an error: by then the page is hostile and its flood is what it sees.
constexpr size_t kMostHeldReplies = 1024;

// The one way for the page to call a shell command: tallyraShell.invoke(command, payload) returns
// a promise that resolves with the answer or rejects with an error. The key is a constant of this
// closure, not a property anywhere the page can read it; the message handler is captured before
// any script of the page runs, so a page that replaces it later does not see the key either.
constexpr std::string_view kBridgeScript = R"JS((() => {
  const key = @KEY@;
  const handler = window.webkit.messageHandlers.@HANDLER@;
  const post = handler.postMessage.bind(handler);
  const invoke = (command, payload) =>
    post({ key, command: String(command), payload: payload === undefined ? null : payload });
  Object.defineProperty(window, "tallyraShell", {
    value: Object.freeze({ invoke }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();)JS";

// The dialog service's page script: alert() asks for a message box without waiting for it, and
// confirm() asks for a box with OK and Cancel and is true only for OK. Both go through the bridge
// like any other page code and are refused, so neither shows a box.
constexpr std::string_view kDialogScript = R"JS((() => {
  const invoke = window.tallyraShell.invoke;
  const text = (message) => (message === undefined ? "" : String(message));
  window.alert = function alert(message) {
    invoke("@MESSAGE@", { message: text(message), kind: "info", buttons: "ok" });
  };
  window.confirm = function confirm(message) {
    return invoke("@MESSAGE@", { message: text(message), kind: "info", buttons: "ok-cancel" })
      .then((answer) => answer === "ok");
  };
})();)JS";

std::string fill(std::string_view script, std::string_view marker, std::string_view value) {
  std::string text(script);
  for (size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
  return text;
}

// The scripts go into the top frame of pages on the shell's own schemes only. A frame of another
// origin inside the page gets neither the key nor the replaced functions, and neither does a
// remote page the window might be navigated to: this program grants nothing to any page, so a
// remote page has no use for the key (a grant that named a remote address would have to add its
// pattern here). Whatever such a page posts to the message handler carries no key and is dropped.
void addTopFrameScript(WebKitUserContentManager* manager, const std::string& source) {
  std::vector<std::string> patterns;
  for (std::string_view scheme : kLocalSchemes) patterns.push_back(std::string(scheme) + "://*/*");
  std::vector<const char*> allowed;
  for (const std::string& pattern : patterns) allowed.push_back(pattern.c_str());
  allowed.push_back(nullptr);
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed.data(), nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

// One web view's end of the bridge. It lives as long as the view's content manager.
class Bridge {
 public:
  Bridge(WebKitWebView* view, const BridgeSettings& settings) : view_(view), settings_(settings) {
    g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
  }
  ~Bridge() {
    if (view_) g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
    for (WebKitScriptMessageReply* reply : held_) webkit_script_message_reply_unref(reply);
  }
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  static gboolean onMessage(WebKitUserContentManager*, JSCValue* value,
                            WebKitScriptMessageReply* reply, gpointer self) {
    static_cast<Bridge*>(self)->handle(value, reply);
    return TRUE;
  }

  static void destroy(gpointer self) { delete static_cast<Bridge*>(self); }

 private:
  void handle(JSCValue* value, WebKitScriptMessageReply* reply) {
    Caller caller;
    if (view_) {
      const char* uri = webkit_web_view_get_uri(view_);
      caller.url = uri ? uri : "";
    }
    caller.windowLabel = settings_.windowLabel;
    caller.webviewLabel = settings_.webviewLabel;
    BridgeRun run{settings_.runKey, kLocalSchemes};
    PageCall call = decodePageMessage(messageText(value));
    Judgement judged = judgePageCall(call, caller, run, settings_.config->pagePermissions);

    switch (judged.verdict) {
      case Verdict::Dropped:
        writeLine(judged.message);
        hold(reply);
        return;
      case Verdict::Refused:
      case Verdict::NotFound:
        webkit_script_message_reply_return_error_message(reply, judged.message.c_str());
        return;
      case Verdict::Accepted:
        answerAccepted(call.command.value_or(""), reply);
        return;
    }
  }

  // The message as JSON text. Only an object can be a call, so nothing else is converted (a page
  // that posts a huge text costs no copy); what has no JSON form (cycles, BigInt) reads as empty.
  static std::string messageText(JSCValue* value) {
    if (!jsc_value_is_object(value)) return "null";
    g_autofree char* json = jsc_value_to_json(value, 0);
    jsc_context_clear_exception(jsc_value_get_context(value));
    return json ? json : "";
  }

  // The only command a page gets past the grant is the data-channel fetch. Shell code queues
  // nothing for the page in this program, so every fetch finds nothing.
  static void answerAccepted(const std::string& command, WebKitScriptMessageReply* reply) {
    if (command == kDataChannelFetch) {
      std::string message =
          "command " + std::string(kDataChannelFetch) + ": no data is queued for this page";
      webkit_script_message_reply_return_error_message(reply, message.c_str());
      return;
    }
    std::string message = "command " + command + " does not exist";
    webkit_script_message_reply_return_error_message(reply, message.c_str());
  }

  void hold(WebKitScriptMessageReply* reply) {
    held_.push_back(webkit_script_message_reply_ref(reply));
    if (held_.size() <= kMostHeldReplies) return;
    WebKitScriptMessageReply* oldest = held_.front();
    held_.pop_front();
    webkit_script_message_reply_return_error_message(oldest, "page bridge: too many dropped calls");
    webkit_script_message_reply_unref(oldest);
  }

  // One write per line, so that lines of other threads never cut into it.
  static void writeLine(const std::string& message) {
    std::string line = message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }

  WebKitWebView* view_;
  BridgeSettings settings_;
  std::deque<WebKitScriptMessageReply*> held_;
};

}  // namespace

void installPageBridge(WebKitUserContentManager* manager, WebKitWebView* view,
                       const BridgeSettings& settings) {
  std::string key = nlohmann::json(settings.runKey).dump();
  std::string bridge = fill(fill(kBridgeScript, "@KEY@", key), "@HANDLER@", kHandlerName);
  addTopFrameScript(manager, bridge);
  if (settings.dialogServiceRegistered)
    addTopFrameScript(manager, fill(kDialogScript, "@MESSAGE@", kMessageBoxCommand));

  if (!webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName,
                                                                              nullptr))
    fatalStop("page bridge: the message handler cannot be registered");
  auto* state = new Bridge(view, settings);
  g_object_set_data_full(G_OBJECT(manager), "tallyra-page-bridge", state, Bridge::destroy);
  std::string signal = std::string("script-message-with-reply-received::") + kHandlerName;
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(Bridge::onMessage), state);
}

}  // namespace tallyra::shell::gtk
