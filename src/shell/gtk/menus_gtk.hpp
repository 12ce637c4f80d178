#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

#include "shell/menus.hpp"

namespace tallyra::shell::gtk {

// The menu service on GTK. `onOwnItem` receives the id of a chosen own item, on the main thread.
std::unique_ptr<MenuService> makeGtkMenuService(
    GtkApplication* app, std::function<void(const std::string& id)> onOwnItem);

}  // namespace tallyra::shell::gtk
