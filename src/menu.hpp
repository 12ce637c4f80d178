#pragma once

#include <functional>
#include <string_view>

#include "result.hpp"
#include "shell/shell.hpp"

namespace tallyra {

// The id of the menu bar's own item, which starts a manual update check.
inline constexpr std::string_view kCheckUpdatesId = "check-updates";

// The setup hook: installs the menu bar and starts the start-up update check.
Status setupApp(shell::Application& app);

// The menu-event hook: "check-updates" starts a manual update check.
void handleMenuEvent(const shell::AppHandle& app, const shell::MenuEvent& event);

// The hooks with their threads and checks handed in, so that tests can count what they start.
namespace menu_detail {

// Starts the start-up thread, which owns `app` and runs the delayed quiet check, and detaches it.
using StartupThreadStarter = std::function<Status(shell::AppHandle app)>;

// Starts one update check on a thread of its own.
using CheckSpawner = std::function<void(shell::AppHandle app, bool manual)>;

Status setupAppWith(shell::Application& app, const StartupThreadStarter& startStartupThread);

void handleMenuEventWith(const shell::AppHandle& app, const shell::MenuEvent& event,
                         const CheckSpawner& spawnCheck);

}  // namespace menu_detail

}  // namespace tallyra
