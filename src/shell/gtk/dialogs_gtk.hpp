/*
 * Declares the factory for the GTK dialog service, given a read-only shell configuration.
 */
#pragma once

#include <memory>

#include "config.hpp"
#include "shell/dialogs.hpp"

namespace tallyra::shell::gtk {

std::shared_ptr<DialogService> makeGtkDialogService(std::shared_ptr<const ShellConfig> config);

}  // namespace tallyra::shell::gtk
