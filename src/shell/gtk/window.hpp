#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <memory>

#include "config.hpp"
#include "shell/gtk/page_bridge.hpp"
#include "shell/gtk/page_files_gtk.hpp"

namespace tallyra::shell::gtk {

// The web engine state shared by the application's windows: one context with the app origin's
// scheme, one persistent network session whose folders are fixed by the bundle identifier, and
// the origin's file store beside the session's data.
struct WebEnvironment {
  WebKitWebContext* context = nullptr;
  WebKitNetworkSession* session = nullptr;
  std::shared_ptr<PageFiles> files;
};

WebEnvironment createWebEnvironment(std::shared_ptr<const ShellConfig> config);

// Creates a window with its web view from the settings, shows it and starts loading its start
// document.
GtkWindow* createWindow(GtkApplication* app, const WindowSettings& settings,
                        const WebEnvironment& web, const BridgeSettings& bridge);

}  // namespace tallyra::shell::gtk
