#pragma once

#include "result.hpp"
#include "shell/shell.hpp"

namespace tallyra {

// The setup hook: installs the menu bar and starts the start-up update check.
Status setupApp(shell::Application& app);

// The menu-event hook: "check-updates" starts a manual update check.
void handleMenuEvent(const shell::AppHandle& app, const shell::MenuEvent& event);

}  // namespace tallyra
