#pragma once

// Fakes at the platform edge for the menu hooks: an application whose menu service is given by
// the test, and a dialog service that refuses everything.

#include <memory>
#include <utility>

#include "config.hpp"
#include "shell/shell.hpp"

namespace tallyra::testing {

class RefusingDialogs final : public shell::DialogService {
 public:
  bool request(shell::MessageBoxRequest) override { return false; }
};

class FakeApplication final : public shell::Application {
 public:
  explicit FakeApplication(shell::MenuService& menus)
      : menus_(menus),
        config_(std::make_shared<const ShellConfig>()),
        dialogs_(std::make_shared<RefusingDialogs>()) {}

  shell::MenuService& menus() override { return menus_; }
  shell::AppHandle handle() override { return shell::AppHandle(config_, dialogs_); }

  const ShellConfig* configAddress() const { return config_.get(); }

 private:
  shell::MenuService& menus_;
  std::shared_ptr<const ShellConfig> config_;
  std::shared_ptr<shell::DialogService> dialogs_;
};

}  // namespace tallyra::testing
