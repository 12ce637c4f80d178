#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tallyra::shell {

enum class MessageLevel { Info, Warning, Error };

// The two labels of a box with a confirming and a cancel button.
struct ConfirmButtons {
  std::string confirm;
  std::string cancel;
};

// One message box. Without `buttons` the box has a single standard OK button.
struct MessageBoxRequest {
  std::string title;  // empty: the product name
  std::string message;
  MessageLevel level = MessageLevel::Info;
  std::optional<ConfirmButtons> buttons;
  // Called once when the user closes the box; true when the confirming (or OK) button was chosen.
  // It runs on a thread of the service's own, never on the main thread.
  std::function<void(bool confirmed)> onClose;
};

// Native message boxes, requested from any thread. A request returns at once; the service
// takes it over on the main thread.
class DialogService {
 public:
  virtual ~DialogService() = default;

  // Hands the request over. False when it cannot be (the event loop has stopped).
  virtual bool request(MessageBoxRequest box) = 0;
};

}  // namespace tallyra::shell
