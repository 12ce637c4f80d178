#include "shell/gtk/appearance.hpp"

#include <gio/gio.h>
#include <gtk/gtk.h>

namespace tallyra::shell::gtk {

namespace {

// GTK 4.8 reads gtk-application-prefer-dark-theme from its own settings but not the desktop's
// colour-scheme preference, which desktops publish through the settings portal
// (org.freedesktop.appearance color-scheme: 0 no preference, 1 prefer dark, 2 prefer light).
// Newer GTK releases follow the portal by themselves; this can go once we build on one.
constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettingsInterface = "org.freedesktop.portal.Settings";

void applyColorScheme(GVariant* value) {
  // Read wraps the value in one more variant than SettingChanged does.
  g_autoptr(GVariant) unwrapped = g_variant_ref(value);
  while (g_variant_is_of_type(unwrapped, G_VARIANT_TYPE_VARIANT)) {
    GVariant* next = g_variant_get_variant(unwrapped);
    g_variant_unref(unwrapped);
    unwrapped = next;
  }
  if (!g_variant_is_of_type(unwrapped, G_VARIANT_TYPE_UINT32)) return;
  guint32 scheme = g_variant_get_uint32(unwrapped);
  if (scheme > 2) return;
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", scheme == 1,
               nullptr);
}

void onSettingChanged(GDBusProxy*, const char*, const char* signal, GVariant* parameters,
                      gpointer) {
  if (g_strcmp0(signal, "SettingChanged") != 0) return;
  const char* ns = nullptr;
  const char* key = nullptr;
  g_autoptr(GVariant) value = nullptr;
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) return;
  g_variant_get(parameters, "(&s&sv)", &ns, &key, &value);
  if (g_strcmp0(ns, "org.freedesktop.appearance") == 0 && g_strcmp0(key, "color-scheme") == 0)
    applyColorScheme(value);
}

void onRead(GObject* source, GAsyncResult* result, gpointer) {
  g_autoptr(GVariant) reply = g_dbus_proxy_call_finish(G_DBUS_PROXY(source), result, nullptr);
  if (!reply || !g_variant_is_of_type(reply, G_VARIANT_TYPE("(v)"))) return;
  g_autoptr(GVariant) value = nullptr;
  g_variant_get(reply, "(v)", &value);
  applyColorScheme(value);
}

void onProxy(GObject*, GAsyncResult* result, gpointer) {
  GDBusProxy* proxy = g_dbus_proxy_new_for_bus_finish(result, nullptr);
  if (!proxy) return;  // no session bus or no portal: GTK's own settings decide
  // The proxy lives as long as the program, to keep receiving changes.
  g_signal_connect(proxy, "g-signal", G_CALLBACK(onSettingChanged), nullptr);
  g_dbus_proxy_call(proxy, "Read",
                    g_variant_new("(ss)", "org.freedesktop.appearance", "color-scheme"),
                    G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, onRead, nullptr);
}

}  // namespace

void followSystemAppearance() {
  g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES, nullptr,
                           kPortalName, kPortalPath, kSettingsInterface, nullptr, onProxy, nullptr);
}

}  // namespace tallyra::shell::gtk
