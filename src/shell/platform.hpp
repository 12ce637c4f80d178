#pragma once

// Facts of the desktop this build runs on, kept here so that nothing outside src/shell/ names a
// platform's programs or file names. These are the values of the Linux desktop.

#include <string_view>

namespace tallyra::shell {

// The desktop's opener: given one URL, it shows it in the user's default web browser.
inline constexpr std::string_view kUrlOpenerPath = "/usr/bin/xdg-open";

// The path of this platform's update feed on the product's web site.
inline constexpr std::string_view kUpdateFeedPath = "/linux-version.json";

}  // namespace tallyra::shell
