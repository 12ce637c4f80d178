#pragma once

#include <webkit/webkit.h>

#include <memory>
#include <string>

#include "config.hpp"

namespace tallyra::shell::gtk {

// Registers the app origin's scheme on the web context: every request is answered from the
// embedded documents.
void registerAppOrigin(WebKitWebContext* context, std::shared_ptr<const ShellConfig> config);

// Turns on the engine features the user interface needs on the app origin.
void enableWebFeatures(WebKitSettings* settings);

// The address the window opens: the app origin followed by the start document.
std::string startAddress(const WindowSettings& window);

}  // namespace tallyra::shell::gtk
