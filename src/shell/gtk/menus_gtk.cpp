#include "shell/gtk/menus_gtk.hpp"

namespace tallyra::shell::gtk {

std::unique_ptr<MenuService> makeGtkMenuService(GtkApplication*,
                                                std::function<void(const std::string&)>) {
  return std::make_unique<MenuService>();
}

}  // namespace tallyra::shell::gtk
