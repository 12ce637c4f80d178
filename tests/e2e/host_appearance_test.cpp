// The window follows the desktop's light or dark preference, which desktops publish through the
// settings portal. The test stands in for the portal on its own session bus.

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/host_process.hpp"

namespace tallyra::e2e {
namespace {

using namespace std::chrono_literals;

// Introspection data for the one interface the fake exports: Read takes a namespace and key and
// gives back a variant, and SettingChanged carries the same three values.
constexpr const char* kPortalXml = R"(<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
  </interface>
</node>)";

// The settings portal, answering only the colour scheme, served from a thread of its own.
class FakeSettingsPortal {
 public:
  // Polls every 20 ms for up to 10 s until the bus name is owned, but returns either way, so
  // callers check ready() before starting the host.
  explicit FakeSettingsPortal(guint32 scheme) : scheme_(scheme) {
    thread_ = std::thread([this] { serve(); });
    waitUntil([this] { return ready_.load(); }, 10s, 20ms);
  }

  // Quitting the loop lets serve() release the name, object data and connection on its own thread
  // before join returns.
  ~FakeSettingsPortal() {
    g_main_loop_quit(loop_);
    thread_.join();
  }

  bool ready() const { return ready_; }

  // The new scheme is stored before the signal goes out, so a Read that the signal prompts already
  // gets it; flushing makes sure the signal has left before the test looks at the window.
  void change(guint32 scheme) {
    scheme_ = scheme;
    g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/portal/desktop",
                                  "org.freedesktop.portal.Settings", "SettingChanged",
                                  g_variant_new("(ssv)", "org.freedesktop.appearance",
                                                "color-scheme", g_variant_new_uint32(scheme)),
                                  nullptr);
    g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
  }

 private:
  static void onCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    const char* ns = nullptr;
    const char* key = nullptr;
    // Borrows the two strings without copying; parameters keeps owning them.
    g_variant_get(parameters, "(&s&s)", &ns, &key);
    if (g_strcmp0(method, "Read") == 0 && g_strcmp0(ns, "org.freedesktop.appearance") == 0 &&
        g_strcmp0(key, "color-scheme") == 0) {
      guint32 scheme = static_cast<FakeSettingsPortal*>(self)->scheme_;
      // The uint32 is wrapped in a variant that is itself the single out-argument, so the caller
      // unpacks two variant layers to reach the number.
      g_dbus_method_invocation_return_value(
          invocation, g_variant_new("(v)", g_variant_new_variant(g_variant_new_uint32(scheme))));
      return;
    }
    // Any other namespace or key gets a NotFound error, so the fake answers only the colour
    // scheme.
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                               "Requested setting not found");
  }

  static void onNameAcquired(GDBusConnection*, const char*, gpointer self) {
    static_cast<FakeSettingsPortal*>(self)->ready_ = true;
  }

  // A private context made thread-default here makes GDBus dispatch the method calls and the name
  // callback to this thread's loop rather than the test's; teardown follows in reverse once the
  // loop ends.
  void serve() {
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    connection_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kPortalXml, nullptr);
    static const GDBusInterfaceVTable vtable{onCall, nullptr, nullptr, {}};
    g_dbus_connection_register_object(connection_, "/org/freedesktop/portal/desktop",
                                      node->interfaces[0], &vtable, this, nullptr, nullptr);
    guint owner = g_bus_own_name_on_connection(connection_, "org.freedesktop.portal.Desktop",
                                               G_BUS_NAME_OWNER_FLAGS_NONE, onNameAcquired, nullptr,
                                               this, nullptr);
    g_main_loop_run(loop_);
    g_bus_unown_name(owner);
    g_dbus_node_info_unref(node);
    g_object_unref(connection_);
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  std::atomic<guint32> scheme_;
  std::atomic<bool> ready_{false};
  GMainLoop* loop_ = nullptr;
  GDBusConnection* connection_ = nullptr;
  std::thread thread_;
};

// Weighted brightness on a 0 to 255 scale: for 0x202020, (32*3 + 32*6 + 32) / 10 = 32, which
// counts as dark.
int luminance(unsigned long rgb) {
  return static_cast<int>((((rgb >> 16) & 0xFF) * 3 + ((rgb >> 8) & 0xFF) * 6 + (rgb & 0xFF)) / 10);
}

// Waits until the top-left corner of the window is painted dark or light. A window that is not
// painted yet reads back pure black, which counts as neither.
bool waitForShade(const XServer& x, Window window, bool dark) {
  return waitUntil(
      [&] {
        unsigned long rgb = x.pixel(window, 2, 2);
        int shade = luminance(rgb);
        return rgb != 0 && (dark ? shade < 100 : shade > 180);
      },
      15s);
}

TEST(HostAppearance, FollowsTheDesktopPreferenceAndItsChanges) {
  FakeSettingsPortal portal(1);  // prefer dark
  ASSERT_TRUE(portal.ready());
  TempFolder home;
  XServer x;
  HostProcess host(TALLYRA_PROGRAM, home.path());
  auto window = x.waitForWindow("Tallyra", 30s, host);
  ASSERT_TRUE(window);
  EXPECT_TRUE(waitForShade(x, *window, true)) << std::hex << x.pixel(*window, 2, 2);

  portal.change(2);  // prefer light
  EXPECT_TRUE(waitForShade(x, *window, false)) << std::hex << x.pixel(*window, 2, 2);
}

}  // namespace
}  // namespace tallyra::e2e
