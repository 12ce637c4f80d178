#pragma once

#include <memory>

#include "config.hpp"
#include "shell/dialogs.hpp"

namespace tallyra::shell {

// The shared handle of the running application. Copies are cheap and may be used from any thread:
// the configuration is read-only and the dialog service takes requests from any thread.
class AppHandle {
 public:
  AppHandle(std::shared_ptr<const ShellConfig> config, std::shared_ptr<DialogService> dialogs)
      : config_(std::move(config)), dialogs_(std::move(dialogs)) {}

  const ShellConfig& config() const { return *config_; }
  DialogService& dialogs() const { return *dialogs_; }

 private:
  std::shared_ptr<const ShellConfig> config_;
  std::shared_ptr<DialogService> dialogs_;
};

}  // namespace tallyra::shell
