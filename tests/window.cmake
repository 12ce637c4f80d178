# The window stays the app's: where the page may take it, downloads, a web process that ends.
tallyra_unit_test(window_guard_test
  SOURCES unit/window_navigation_test.cpp unit/window_downloads_test.cpp
          unit/window_page_recovery_test.cpp
  LIBRARIES tallyra_shell_api)

# End to end in the real web view under Xvfb: a host program whose page navigates, opens
# windows, downloads and has its web process killed.
tallyra_document_table(tallyra_documents_window_fixture "${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_fixture")
tallyra_host_program(tallyra-e2e-window tallyra_documents_window_fixture)
tallyra_e2e_test(window_e2e_test
  SOURCES e2e/window_e2e_test.cpp
  LIBRARIES nlohmann_json::nlohmann_json
  PROGRAM tallyra-e2e-window
  TIMEOUT 300)
