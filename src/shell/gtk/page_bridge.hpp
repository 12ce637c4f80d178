#pragma once

#include <webkit/webkit.h>

#include <memory>
#include <string>

#include "config.hpp"
#include "permissions.hpp"

namespace tallyra::shell::gtk {

struct BridgeSettings {
  std::shared_ptr<const ShellConfig> config;
  std::string runKey;
  std::string windowLabel;
  std::string webviewLabel;
  bool dialogServiceRegistered = false;
};

// Reads a message a page posted as a call. An object is measured where it lies before it is turned
// into JSON text, so that a page cannot make the host copy a large one: past the bridge's bounds
// of size and nesting (shell/page_message.hpp) it reads as malformed without a copy.
PageCall readPageMessage(JSCValue* value);

// Installs the page bridge (and the page scripts of the registered services) on a web view's
// content manager.
void installPageBridge(WebKitUserContentManager* manager, WebKitWebView* view,
                       const BridgeSettings& settings);

}  // namespace tallyra::shell::gtk
