#pragma once

#include <webkit/webkit.h>

#include <memory>
#include <string>

#include "config.hpp"

namespace tallyra::shell::gtk {

struct BridgeSettings {
  std::shared_ptr<const ShellConfig> config;
  std::string runKey;
  std::string windowLabel;
  std::string webviewLabel;
  bool dialogServiceRegistered = false;
};

// Installs the page bridge (and the page scripts of the registered services) on a web view's
// content manager.
void installPageBridge(WebKitUserContentManager* manager, WebKitWebView* view,
                       const BridgeSettings& settings);

}  // namespace tallyra::shell::gtk
