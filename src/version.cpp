#include "version.hpp"

namespace tallyra {

VersionKey parseVersion(std::string_view) { return {0}; }

bool isNewerVersion(std::string_view, std::string_view) { return false; }

}  // namespace tallyra
