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
  // Called once when the user closes the box; true when the confirming (or OK) button was chosen,
  // false for the cancel button, Escape or closing the window. It runs on a thread of the
  // service's own, so it may wait; only when the system refuses a new thread does it run on the
  // main thread instead of being lost. A refused request never calls it.
  std::function<void(bool confirmed)> onClose;
};

// Native message boxes, requested from any thread. A request returns at once; the service
// takes it over on the main thread.
class DialogService {
 public:
  virtual ~DialogService() = default;

  // Hands the request over and returns at once, without waiting for the box or the user. False
  // when it cannot be (the event loop is not running: not started yet, or stopped).
  virtual bool request(MessageBoxRequest box) = 0;
};

}  // namespace tallyra::shell
