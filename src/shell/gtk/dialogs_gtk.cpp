#include "shell/gtk/dialogs_gtk.hpp"

#include <gtk/gtk.h>

#include "shell/main_thread.hpp"
#include "shell/thread.hpp"

namespace tallyra::shell::gtk {

namespace {

// Completion callbacks may wait (the download page waits for the desktop's opener), so each runs
// on a short-lived thread of its own and never holds up the event loop.
constexpr size_t kCallbackStackSize = 1024 * 1024;

void runCallback(std::function<void(bool)> onClose, bool confirmed) {
  if (!onClose) return;
  auto thread = NativeThread::start("tallyra-dialog", kCallbackStackSize,
                                    [onClose, confirmed] { onClose(confirmed); });
  if (thread) {
    thread->detach();
    return;
  }
  // Without a thread the answer would be lost; a short wait on the main thread is the lesser harm.
  onClose(confirmed);
}

// What an open box still has to do once the user answers. It lives as long as the window.
struct OpenBox {
  std::function<void(bool)> onClose;
  bool answered = false;

  void answer(bool confirmed) {
    if (answered) return;
    answered = true;
    runCallback(std::move(onClose), confirmed);
  }
};

OpenBox* openBoxOf(GtkWidget* widget) {
  GtkRoot* root = gtk_widget_get_root(widget);
  return static_cast<OpenBox*>(g_object_get_data(G_OBJECT(root), "tallyra-open-box"));
}

void onConfirm(GtkButton* button, gpointer) {
  openBoxOf(GTK_WIDGET(button))->answer(true);
  gtk_window_destroy(GTK_WINDOW(gtk_widget_get_root(GTK_WIDGET(button))));
}

void onCancel(GtkButton* button, gpointer) {
  openBoxOf(GTK_WIDGET(button))->answer(false);
  gtk_window_destroy(GTK_WINDOW(gtk_widget_get_root(GTK_WIDGET(button))));
}

// Escape, the window's close button and the window manager all end here: none of them confirms.
gboolean onCloseRequest(GtkWindow* window, gpointer) {
  openBoxOf(GTK_WIDGET(window))->answer(false);
  return FALSE;  // let the window close
}

gboolean closeWindow(GtkWidget* widget, GVariant*, gpointer) {
  gtk_window_close(GTK_WINDOW(widget));
  return TRUE;
}

GtkWidget* addButton(GtkWidget* row, const char* label, bool mnemonic, GCallback onClicked) {
  GtkWidget* button =
      mnemonic ? gtk_button_new_with_mnemonic(label) : gtk_button_new_with_label(label);
  g_signal_connect(button, "clicked", onClicked, nullptr);
  gtk_box_append(GTK_BOX(row), button);
  return button;
}

const char* levelIcon(MessageLevel level) {
  switch (level) {
    case MessageLevel::Warning:
      return "dialog-warning-symbolic";
    case MessageLevel::Error:
      return "dialog-error-symbolic";
    case MessageLevel::Info:
      break;
  }
  return "dialog-information-symbolic";
}

// Shows one box: a window of its own with no parent that is not modal, so it blocks neither the
// main window nor other boxes. GtkMessageDialog is not used: without a parent it prints "GtkDialog
// mapped without a transient parent" on standard error each time, and the host writes nothing
// there. The window is deliberately not registered with the GtkApplication: the program's lifetime
// follows its main window, as users expect, and an unanswered box closes with the program rather
// than keeping an otherwise closed program alive.
void showBox(MessageBoxRequest& request, const std::string& productName) {
  GtkWidget* window = gtk_window_new();
  const std::string& title = request.title.empty() ? productName : request.title;
  gtk_window_set_title(GTK_WINDOW(window), title.c_str());
  gtk_window_set_modal(GTK_WINDOW(window), FALSE);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  g_object_set_data_full(G_OBJECT(window), "tallyra-open-box",
                         new OpenBox{std::move(request.onClose), false},
                         [](gpointer box) { delete static_cast<OpenBox*>(box); });
  g_signal_connect(window, "close-request", G_CALLBACK(onCloseRequest), nullptr);

  GtkEventController* keys = gtk_shortcut_controller_new();
  gtk_shortcut_controller_add_shortcut(
      GTK_SHORTCUT_CONTROLLER(keys),
      gtk_shortcut_new(gtk_keyval_trigger_new(GDK_KEY_Escape, GdkModifierType(0)),
                       gtk_callback_action_new(closeWindow, nullptr, nullptr)));
  gtk_widget_add_controller(window, keys);

  GtkWidget* content = gtk_box_new(GTK_ORIENTATION_VERTICAL, 18);
  for (auto side : {&gtk_widget_set_margin_top, &gtk_widget_set_margin_bottom,
                    &gtk_widget_set_margin_start, &gtk_widget_set_margin_end})
    side(content, 18);
  GtkWidget* body = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
  GtkWidget* icon = gtk_image_new_from_icon_name(levelIcon(request.level));
  gtk_image_set_icon_size(GTK_IMAGE(icon), GTK_ICON_SIZE_LARGE);
  gtk_widget_set_valign(icon, GTK_ALIGN_START);
  gtk_box_append(GTK_BOX(body), icon);
  GtkWidget* message = gtk_label_new(request.message.c_str());
  gtk_label_set_wrap(GTK_LABEL(message), TRUE);
  // Wide enough that a one-line message does not wrap into a narrow column.
  gtk_label_set_width_chars(GTK_LABEL(message), 36);
  gtk_label_set_max_width_chars(GTK_LABEL(message), 50);
  gtk_label_set_xalign(GTK_LABEL(message), 0.0f);
  gtk_box_append(GTK_BOX(body), message);
  gtk_box_append(GTK_BOX(content), body);

  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  gtk_widget_set_halign(row, GTK_ALIGN_END);
  gtk_box_set_homogeneous(GTK_BOX(row), TRUE);
  GtkWidget* confirm = nullptr;
  if (request.buttons) {
    addButton(row, request.buttons->cancel.c_str(), false, G_CALLBACK(onCancel));
    confirm = addButton(row, request.buttons->confirm.c_str(), false, G_CALLBACK(onConfirm));
  } else {
    // The toolkit's own OK, in the user's language.
    confirm = addButton(row, g_dgettext("gtk40", "_OK"), true, G_CALLBACK(onConfirm));
  }
  gtk_widget_add_css_class(confirm, "suggested-action");
  gtk_box_append(GTK_BOX(content), row);
  gtk_window_set_child(GTK_WINDOW(window), content);

  // Return chooses the confirming button, as in the system alerts users know.
  gtk_window_set_default_widget(GTK_WINDOW(window), confirm);
  gtk_window_set_focus(GTK_WINDOW(window), confirm);
  gtk_window_present(GTK_WINDOW(window));
}

class GtkDialogService final : public DialogService {
 public:
  explicit GtkDialogService(std::shared_ptr<const ShellConfig> config)
      : config_(std::move(config)) {}

  bool request(MessageBoxRequest box) override {
    auto pending = std::make_shared<MessageBoxRequest>(std::move(box));
    return postToMainThread(
        [pending, config = config_] { showBox(*pending, config->productName); });
  }

 private:
  std::shared_ptr<const ShellConfig> config_;
};

}  // namespace

std::shared_ptr<DialogService> makeGtkDialogService(std::shared_ptr<const ShellConfig> config) {
  return std::make_shared<GtkDialogService>(std::move(config));
}

}  // namespace tallyra::shell::gtk
