#pragma once

namespace tallyra::shell::gtk {

// Makes the windows (and through GTK's theme, the pages' prefers-color-scheme) follow the desktop's
// light or dark preference, and its later changes. Call once the toolkit is initialised.
void followSystemAppearance();

}  // namespace tallyra::shell::gtk
