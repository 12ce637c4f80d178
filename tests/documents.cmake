# The embedded documents and the app origin.

# The end-to-end host: the product's host code with a fixture interface that probes the app
# origin from inside the page.
tallyra_document_table(tallyra_documents_app_origin_fixture "${CMAKE_CURRENT_SOURCE_DIR}/e2e/app_origin_fixture")
tallyra_host_program(tallyra-e2e-app-origin tallyra_documents_app_origin_fixture)

pkg_check_modules(TALLYRA_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_executable(app_origin_e2e_test e2e/app_origin_e2e_test.cpp e2e/app_origin_harness.cpp)
target_link_libraries(app_origin_e2e_test PRIVATE GTest::gtest GTest::gtest_main
                      PkgConfig::TALLYRA_HTTPLIB PkgConfig::X11 nlohmann_json::nlohmann_json
                      Threads::Threads)
tallyra_warnings(app_origin_e2e_test)
add_dependencies(app_origin_e2e_test tallyra-e2e-app-origin)
# Its own display and session bus: the application id is unique per bus, and every run of the
# test gets fresh data folders.
add_test(NAME app_origin_e2e
         COMMAND xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session --
                 $<TARGET_FILE:app_origin_e2e_test>)
set_tests_properties(app_origin_e2e PROPERTIES
  LABELS e2e TIMEOUT 300
  ENVIRONMENT "TALLYRA_E2E_APP_ORIGIN_HOST=$<TARGET_FILE:tallyra-e2e-app-origin>")

tallyra_unit_test(documents_request_test SOURCES unit/documents_request_test.cpp
                  LIBRARIES tallyra_core)
tallyra_unit_test(documents_media_type_test SOURCES unit/documents_media_type_test.cpp
                  LIBRARIES tallyra_core)

# The build tool's output for a fixture folder, generated like the product's table.
set(documents_fixture "${CMAKE_CURRENT_SOURCE_DIR}/unit/documents_fixture")
tallyra_document_table(tallyra_documents_tool_fixture "${documents_fixture}")
tallyra_unit_test(documents_tool_test SOURCES unit/documents_tool_test.cpp
                  LIBRARIES tallyra_core tallyra_documents_tool_fixture)
target_compile_definitions(documents_tool_test PRIVATE
                           TALLYRA_DOCUMENTS_FIXTURE="${documents_fixture}")
