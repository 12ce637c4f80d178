#include "shell/gtk/page_bridge.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "documents.hpp"
#include "fatal.hpp"
#include "permissions.hpp"
#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/stderr_lines.hpp"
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

// Measures a posted message without converting it (see measureMessage below). It mirrors
// JSON.stringify from below: brackets, separators, quotes and colons, at least one byte for a
// number, boolean or null, a text's length; members whose value is undefined are left out, as
// JSON leaves them out. Deserialized messages hold plain data only: no getters, no proxies.
constexpr std::string_view kMeasureScript = R"JS((function (message, budget, deepest) {
  "use strict";
  const tooDeep = {};
  let left = budget;
  const visit = (value, depth) => {
    if (typeof value === "string") {
      left -= value.length + 2;
      return;
    }
    if (value === null || typeof value !== "object") {
      left -= 1;
      return;
    }
    if (depth >= deepest) throw tooDeep;
    if (Array.isArray(value)) {
      left -= 2 + Math.max(value.length - 1, 0);
      for (let i = 0; i < value.length && left >= 0; ++i) visit(value[i], depth + 1);
      return;
    }
    left -= 2;
    for (const name in value) {
      if (left < 0) return;
      if (!Object.prototype.hasOwnProperty.call(value, name)) continue;
      const member = value[name];
      if (member === undefined) continue;
      left -= name.length + 3;
      visit(member, depth + 1);
    }
  };
  try {
    visit(message, 0);
  } catch (error) {
    if (error === tooDeep) return -2;
    throw error;
  }
  return left < 0 ? -1 : budget - left;
}))JS";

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

// What measureMessage says besides a size.
constexpr long long kMeasuredTooLarge = -1;
constexpr long long kMeasuredTooDeep = -2;

// The least number of bytes the message's JSON text can take, or kMeasuredTooLarge as soon as
// that passes kLongestPageMessage, or kMeasuredTooDeep past kDeepestPageMessage levels. The walk
// runs in the context that holds the message and stops at the first bound it passes, so its cost
// is bounded whatever the message's size: a text counts its length without a copy, and an array
// its separators before any element is looked at.
long long measureMessage(JSCContext* context, JSCValue* value) {
  GObjectPtr<JSCValue> measure(jsc_context_evaluate(context, kMeasureScript.data(),
                                                    static_cast<gssize>(kMeasureScript.size())));
  if (!measure || !jsc_value_is_function(measure.get())) {
    jsc_context_clear_exception(context);
    return kMeasuredTooLarge;  // unmeasured is never converted
  }
  GObjectPtr<JSCValue> result(jsc_value_function_call(
      measure.get(), JSC_TYPE_VALUE, value, G_TYPE_DOUBLE, static_cast<double>(kLongestPageMessage),
      G_TYPE_INT, kDeepestPageMessage, G_TYPE_NONE));
  if (!result || jsc_context_get_exception(context) || !jsc_value_is_number(result.get())) {
    jsc_context_clear_exception(context);
    return kMeasuredTooLarge;
  }
  return static_cast<long long>(jsc_value_to_double(result.get()));
}

}  // namespace

PageCall readPageMessage(JSCValue* value) {
  // Only an object can be a call, so nothing else is converted (a page that posts a huge text
  // costs no copy).
  if (!jsc_value_is_object(value)) return decodePageMessage("null");
  JSCContext* context = jsc_value_get_context(value);
  const long long measured = measureMessage(context, value);
  if (measured == kMeasuredTooLarge) return oversizedPageMessage();
  if (measured == kMeasuredTooDeep) return deepPageMessage();
  // What has no JSON form (BigInt) reads as empty.
  g_autofree char* json = jsc_value_to_json(value, 0);
  jsc_context_clear_exception(context);
  return decodePageMessage(json ? json : "");
}

namespace {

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
    try {
      static_cast<Bridge*>(self)->handle(value, reply);
    } catch (...) {
      // Out of memory while reading a page's message: the call goes unanswered.
    }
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
    PageCall call = readPageMessage(value);
    Judgement judged = judgePageCall(call, caller, run, settings_.config->pagePermissions);

    switch (judged.verdict) {
      case Verdict::Dropped:
        lines_.write(judged.message);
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

  static std::string heldBackLine(size_t count) {
    return "page bridge: " + std::to_string(count) + " more dropped call" +
           (count == 1 ? " was" : "s were") + " not written";
  }

  WebKitWebView* view_;
  BridgeSettings settings_;
  std::deque<WebKitScriptMessageReply*> held_;
  // Any frame of any page can post to the bridge, and each dropped call writes a line.
  ThrottledLines lines_{heldBackLine};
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
