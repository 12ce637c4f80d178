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

// What an open box still has to do once the user answers.
struct OpenBox {
  std::function<void(bool)> onClose;
  bool answered = false;
};

void onResponse(GtkDialog* dialog, int response, gpointer data) {
  auto* box = static_cast<OpenBox*>(data);
  if (!box->answered) {
    box->answered = true;
    // Only the confirming (or the single OK) button confirms. Escape, the window's close button
    // and any other way of dismissing the box arrive as other responses and count as "no".
    bool confirmed = response == GTK_RESPONSE_ACCEPT || response == GTK_RESPONSE_OK;
    runCallback(std::move(box->onClose), confirmed);
  }
  gtk_window_destroy(GTK_WINDOW(dialog));
}

void freeBox(gpointer data, GClosure*) { delete static_cast<OpenBox*>(data); }

GtkMessageType messageType(MessageLevel level) {
  switch (level) {
    case MessageLevel::Warning:
      return GTK_MESSAGE_WARNING;
    case MessageLevel::Error:
      return GTK_MESSAGE_ERROR;
    case MessageLevel::Info:
      break;
  }
  return GTK_MESSAGE_INFO;
}

// Shows one box: free-standing (no parent), not modal, so it blocks neither the main window nor
// other boxes. It is deliberately not registered with the GtkApplication: the program's lifetime
// follows its main window, as users expect, and an unanswered box closes with the program rather
// than keeping an otherwise closed program alive.
void showBox(MessageBoxRequest& request, const std::string& productName) {
  GtkButtonsType buttons = request.buttons ? GTK_BUTTONS_NONE : GTK_BUTTONS_OK;
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GtkDialogFlags(0),
                                             messageType(request.level), buttons, "%s",
                                             request.message.c_str());
  const std::string& title = request.title.empty() ? productName : request.title;
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  gtk_window_set_modal(GTK_WINDOW(dialog), FALSE);
  if (request.buttons) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), request.buttons->cancel.c_str(),
                          GTK_RESPONSE_CANCEL);
    gtk_dialog_add_button(GTK_DIALOG(dialog), request.buttons->confirm.c_str(),
                          GTK_RESPONSE_ACCEPT);
  }
  // Return chooses the confirming button, as in the system alerts users know.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog),
                                  request.buttons ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_OK);
  g_signal_connect_data(dialog, "response", G_CALLBACK(onResponse),
                        new OpenBox{std::move(request.onClose), false}, freeBox,
                        GConnectFlags(0));
  gtk_window_present(GTK_WINDOW(dialog));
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
