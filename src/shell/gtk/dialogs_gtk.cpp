#include "shell/gtk/dialogs_gtk.hpp"

namespace tallyra::shell::gtk {

namespace {
class GtkDialogService final : public DialogService {
 public:
  bool request(MessageBoxRequest) override { return false; }
};
}  // namespace

std::shared_ptr<DialogService> makeGtkDialogService(std::shared_ptr<const ShellConfig>) {
  return std::make_shared<GtkDialogService>();
}

}  // namespace tallyra::shell::gtk
