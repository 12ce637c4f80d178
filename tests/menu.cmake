# The menu bar and its events.

tallyra_unit_test(menu_setup_test
  SOURCES unit/menu_setup_test.cpp
  LIBRARIES tallyra_menu)
