#include "shell/gtk/page_bridge.hpp"

namespace tallyra::shell::gtk {

void installPageBridge(WebKitUserContentManager*, WebKitWebView*, const BridgeSettings&) {}

}  // namespace tallyra::shell::gtk
