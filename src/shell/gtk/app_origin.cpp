#include "shell/gtk/app_origin.hpp"

#include "documents.hpp"

namespace tallyra::shell::gtk {

void registerAppOrigin(WebKitWebContext*, std::shared_ptr<const ShellConfig>) {}

void enableWebFeatures(WebKitSettings*) {}

std::string startAddress(const WindowSettings& window) {
  return std::string(kAppOrigin) + "/" + window.startDocument;
}

}  // namespace tallyra::shell::gtk
