#pragma once

#include <string>
#include <vector>

namespace tallyra::shell {

// Runs `program` (an absolute path; no shell, no search of PATH) with exactly `arguments`, sharing
// this process's standard streams and environment, and waits until it ends. False when it could
// not be started; its exit status is not reported.
bool runAndWait(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace tallyra::shell
