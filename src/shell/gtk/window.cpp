#include "shell/gtk/window.hpp"

#include <X11/Xatom.h>
#include <gdk/x11/gdkx.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/gtk/app_origin.hpp"
#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/page_guard.hpp"

namespace tallyra::shell::gtk {

namespace {

int logical(double value) {
  return static_cast<int>(std::lround(value));
}

std::string dataFolder(const ShellConfig& config, const char* base) {
  g_autofree char* path = g_build_filename(base, config.bundleIdentifier.c_str(), nullptr);
  return path;
}

// GTK 4 has no call to place a window. On X11 the shell moves its own surface before it is
// mapped; on Wayland placement belongs to the compositor, which centres new toplevels itself.
void centreOnMonitor(GtkWidget* widget, gpointer data) {
  const auto* settings = static_cast<const WindowSettings*>(data);
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(widget));
  GdkDisplay* display = gtk_widget_get_display(widget);
  if (!surface || !GDK_IS_X11_DISPLAY(display)) return;
  // Before the first map the surface is on no monitor yet; new windows open on the first one.
  GObjectPtr<GdkMonitor> monitor =
      GObjectPtr<GdkMonitor>::ref(gdk_display_get_monitor_at_surface(display, surface));
  if (!monitor) {
    GListModel* monitors = gdk_display_get_monitors(display);
    if (g_list_model_get_n_items(monitors) == 0) return;
    monitor = GObjectPtr<GdkMonitor>(GDK_MONITOR(g_list_model_get_item(monitors, 0)));
  }
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor.get(), &area);
  int scale = gdk_surface_get_scale_factor(surface);
  int x = std::max(area.x, area.x + (area.width - logical(settings->width)) / 2);
  int y = std::max(area.y, area.y + (area.height - logical(settings->height)) / 2);
  XMoveWindow(gdk_x11_display_get_xdisplay(display), gdk_x11_surface_get_xid(surface), x * scale,
              y * scale);
}

// Desktops show _NET_WM_ICON in task bars and switchers. GTK 4 sets window icons only by theme
// name, which needs an installed icon; the compiled-in bitmap works wherever the program runs.
void setX11Icon(GtkWidget* widget, gpointer data) {
  const auto* icon = static_cast<const RgbaImage*>(data);
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(widget));
  GdkDisplay* display = gtk_widget_get_display(widget);
  if (!surface || !GDK_IS_X11_DISPLAY(display) || icon->rgba.empty()) return;
  // The property is a list of longs: width, height, then one ARGB pixel a long.
  std::vector<unsigned long> cardinals;
  cardinals.reserve(2 + icon->rgba.size() / 4);
  cardinals.push_back(icon->width);
  cardinals.push_back(icon->height);
  for (size_t i = 0; i + 3 < icon->rgba.size(); i += 4) {
    cardinals.push_back((static_cast<unsigned long>(icon->rgba[i + 3]) << 24) |
                        (static_cast<unsigned long>(icon->rgba[i]) << 16) |
                        (static_cast<unsigned long>(icon->rgba[i + 1]) << 8) | icon->rgba[i + 2]);
  }
  Display* xdisplay = gdk_x11_display_get_xdisplay(display);
  XChangeProperty(xdisplay, gdk_x11_surface_get_xid(surface),
                  gdk_x11_get_xatom_by_name_for_display(display, "_NET_WM_ICON"), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(cardinals.data()),
                  static_cast<int>(cardinals.size()));
}

// The page never gets the engine's own alert, confirm or prompt boxes.
gboolean refuseScriptDialog(WebKitWebView*, WebKitScriptDialog*, gpointer) {
  return TRUE;
}

// Drops are the shell's: a file dropped on the window must not navigate the page to it.
gboolean swallowDrop(GtkDropTarget*, const GValue*, double, double, gpointer) {
  return TRUE;
}

}  // namespace

WebEnvironment createWebEnvironment(std::shared_ptr<const ShellConfig> config) {
  WebEnvironment web;
  std::string data = dataFolder(*config, g_get_user_data_dir());
  std::string cache = dataFolder(*config, g_get_user_cache_dir());
  web.session = webkit_network_session_new(data.c_str(), cache.c_str());
  web.context = webkit_web_context_new();
  web.files = std::make_shared<PageFiles>(std::filesystem::path(data) / "opfs");
  registerAppOrigin(web.context, std::move(config), web.files);
  return web;
}

GtkWindow* createWindow(GtkApplication* app, const WindowSettings& settings,
                        const WebEnvironment& web, const BridgeSettings& bridge) {
  GtkWidget* window = gtk_application_window_new(app);
  // Installed builds also find the themed icon named after the application.
  gtk_window_set_icon_name(GTK_WINDOW(window), bridge.config->bundleIdentifier.c_str());
  g_signal_connect(window, "realize", G_CALLBACK(setX11Icon),
                   const_cast<RgbaImage*>(&bridge.config->defaultWindowIcon));
  gtk_window_set_title(GTK_WINDOW(window), settings.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), logical(settings.width),
                              logical(settings.height));
  // The size request of the window becomes its minimum size (the X size hints on X11).
  gtk_widget_set_size_request(window, settings.minWidth ? logical(*settings.minWidth) : -1,
                              settings.minHeight ? logical(*settings.minHeight) : -1);
  gtk_window_set_resizable(GTK_WINDOW(window), settings.resizable);
  gtk_window_set_decorated(GTK_WINDOW(window), settings.decorations);
  gtk_window_set_deletable(GTK_WINDOW(window), settings.closable);
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(window), TRUE);
  if (settings.maximized) gtk_window_maximize(GTK_WINDOW(window));
  if (settings.fullscreen) gtk_window_fullscreen(GTK_WINDOW(window));
  if (settings.centered)
    g_signal_connect(window, "realize", G_CALLBACK(centreOnMonitor),
                     const_cast<WindowSettings*>(&settings));

  GObjectPtr<WebKitSettings> webSettings(webkit_settings_new());
  webkit_settings_set_enable_developer_extras(webSettings.get(), settings.devtools);
  webkit_settings_set_enable_javascript(webSettings.get(), !settings.javascriptDisabled);
  if (settings.userAgent)
    webkit_settings_set_user_agent(webSettings.get(), settings.userAgent->c_str());
  enableWebFeatures(webSettings.get());

  GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  auto* view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web.context, "network-session", web.session,
                   "settings", webSettings.get(), "user-content-manager", content.get(), nullptr));
  installPageBridge(content.get(), view, bridge);
  web.files->attach(view, content.get());
  g_signal_connect(view, "script-dialog", G_CALLBACK(refuseScriptDialog), nullptr);

  if (settings.shellHandlesDrops) {
    GtkDropTarget* drop = gtk_drop_target_new(GDK_TYPE_FILE_LIST, GDK_ACTION_COPY);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(drop), GTK_PHASE_CAPTURE);
    g_signal_connect(drop, "drop", G_CALLBACK(swallowDrop), nullptr);
    gtk_widget_add_controller(window, GTK_EVENT_CONTROLLER(drop));
  }

  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
  guardPage(view, web.session,
            {startAddress(settings), dataFolder(*bridge.config, g_get_user_cache_dir())});
  if (settings.visible) gtk_window_present(GTK_WINDOW(window));
  if (settings.focused) gtk_widget_grab_focus(GTK_WIDGET(view));
  return GTK_WINDOW(window);
}

}  // namespace tallyra::shell::gtk
