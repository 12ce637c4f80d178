# The window stays the app's: where the page may take it, downloads, a web process that ends.
tallyra_unit_test(window_guard_test
  SOURCES unit/window_navigation_test.cpp unit/window_downloads_test.cpp
          unit/window_page_recovery_test.cpp
  LIBRARIES tallyra_shell_api)
