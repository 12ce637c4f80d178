/*
 * Builds the default Setup with a fresh run key from makeRunKey.
 */
#include "shell/run_key.hpp"
#include "shell/shell.hpp"

namespace tallyra::shell {

Setup Setup::withDefaults() {
  Setup setup;
  setup.runKey_ = makeRunKey();
  return setup;
}

}  // namespace tallyra::shell
