#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/gtk/glib_ptr.hpp"
#include "shell/menus.hpp"

namespace tallyra::shell::gtk {

// The menu service on GTK. Own items become application actions named by their id, so the
// desktop can activate them over D-Bus like any other action of the application; `onOwnItem`
// receives the id of a chosen own item, on the main thread. The service must not outlive `app`.
std::unique_ptr<MenuService> makeGtkMenuService(
    GtkApplication* app, std::function<void(const std::string& id)> onOwnItem);

// What the service renders, open to tests; none of it needs a display.

// False for the kinds that have nothing to act on in a Linux desktop session (Services, Hide,
// Hide Others, Show All): they stay in the bar's model but are not shown.
bool shownOnLinux(StandardItemKind kind);

// The entries of `submenu` that are shown, grouped into the runs between separators. Empty runs
// are dropped, so a hidden entry never leaves a separator at an edge or two in a row.
std::vector<std::vector<MenuItemRef>> shownSections(const Submenu& submenu);

// The application action of an item, without the "app." prefix: the id of an own item, a fixed
// name for a standard kind ("select-all"), none for a separator or a hidden kind.
std::optional<std::string> actionNameOf(const MenuItem& item);

// The GTK accelerator text of a shortcut ("<Primary><Shift>z").
std::string acceleratorOf(const Shortcut& shortcut);

// The bar as a GMenu: a submenu per entry of the bar, and inside it one section per run of
// `shownSections`, so that GTK draws the separators between sections.
GObjectPtr<GMenu> renderMenuBar(const MenuBar& bar);

}  // namespace tallyra::shell::gtk
