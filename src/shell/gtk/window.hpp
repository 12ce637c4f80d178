#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <memory>

#include "config.hpp"
#include "shell/gtk/page_bridge.hpp"

namespace tallyra::shell::gtk {

// The web engine state shared by the application's windows: one context with the app origin's
// scheme, and one persistent network session whose folders are fixed by the bundle identifier.
struct WebEnvironment {
  WebKitWebContext* context = nullptr;
  WebKitNetworkSession* session = nullptr;
};

WebEnvironment createWebEnvironment(std::shared_ptr<const ShellConfig> config);

// Creates a window with its web view from the settings, shows it and starts loading its start
// document.
GtkWindow* createWindow(GtkApplication* app, const WindowSettings& settings,
                        const WebEnvironment& web, const BridgeSettings& bridge);

}  // namespace tallyra::shell::gtk
