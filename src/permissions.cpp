#include "permissions.hpp"

namespace tallyra {

PagePermissions buildPagePermissions() { return {}; }

}  // namespace tallyra
