#pragma once

namespace tallyra::shell {

// Native menus: own command items, standard items by kind, submenus and the application's bar.
class MenuService {
 public:
  virtual ~MenuService() = default;
};

}  // namespace tallyra::shell
