#include "menu.hpp"

namespace tallyra {

Status setupApp(shell::Application&) { return {}; }

void handleMenuEvent(const shell::AppHandle&, const shell::MenuEvent&) {}

}  // namespace tallyra
