#pragma once

#include <string>

#include "result.hpp"

namespace tallyra::shell {

// Hands `url` to the desktop's opener (kUrlOpenerPath), which shows it in the user's default web
// browser. The opener runs on a thread of its own, so the caller (the window's main thread) never
// waits for it; whether the browser then opens is not reported. The error says why the thread
// could not be started.
Status openInBrowser(const std::string& url);

}  // namespace tallyra::shell
