#include "update.hpp"

namespace tallyra {

void spawnUpdateCheck(shell::AppHandle, bool) {}

void delayedUpdateCheck(shell::AppHandle) {}

}  // namespace tallyra
