// Xlib stays in this file: its macros clash with names in gtest and in our code.
#include "bridge_windows.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tallyra::e2e {

// Opens its own connection to $DISPLAY, so the result is empty when no X server is reachable; the
// class strings and the child list are freed with XFree.
std::vector<unsigned long> visibleClientWindows() {
  std::vector<unsigned long> shown;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return shown;
  ::Window root = DefaultRootWindow(display), parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, root, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, children[i], &attributes) ||
          attributes.map_state != IsViewable)
        continue;
      XClassHint hint{};
      if (!XGetClassHint(display, children[i], &hint)) continue;
      // A window counts when either its instance or its class name is non-empty; two empty strings
      // do not count.
      bool named = (hint.res_name && *hint.res_name) || (hint.res_class && *hint.res_class);
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
      if (named) shown.push_back(children[i]);
    }
    if (children) XFree(children);
  }
  XCloseDisplay(display);
  return shown;
}

}  // namespace tallyra::e2e
