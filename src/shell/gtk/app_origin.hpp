#pragma once

#include <webkit/webkit.h>

#include <memory>
#include <string>

#include "config.hpp"
#include "documents.hpp"

namespace tallyra::shell::gtk {

class PageFiles;

// Registers the app origin's scheme on the web context: every request is answered from the
// embedded documents, but for the addresses of the file store, which go to `files`.
void registerAppOrigin(WebKitWebContext* context, std::shared_ptr<const ShellConfig> config,
                       std::shared_ptr<PageFiles> files);

// Finishes a request of the app origin with exactly the status, headers and body of `answer`.
void finishAppRequest(WebKitURISchemeRequest* request, AppResponse answer);

// Turns on the engine features the user interface needs on the app origin.
void enableWebFeatures(WebKitSettings* settings);

// The address the window opens: the app origin followed by the start document.
std::string startAddress(const WindowSettings& window);

}  // namespace tallyra::shell::gtk
