#pragma once

#include <vector>

namespace tallyra::e2e {

// The client windows the X server of $DISPLAY shows: viewable top-level windows that carry a
// WM_CLASS. GTK's own 1x1 helper windows carry none; a message box, like any window a program
// shows to the user, carries one.
std::vector<unsigned long> visibleClientWindows();

}  // namespace tallyra::e2e
