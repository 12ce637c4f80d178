# Update check: version comparison, the feed client against real local servers, the GTK boxes.

pkg_check_modules(UPDATE_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(UPDATE_ZLIB REQUIRED IMPORTED_TARGET zlib)

tallyra_unit_test(version_test
  SOURCES unit/version_test.cpp
  LIBRARIES tallyra_core)

tallyra_unit_test(update_utf8_test
  SOURCES unit/update_utf8_test.cpp
  LIBRARIES tallyra_core)

tallyra_unit_test(update_feed_test
  SOURCES unit/update_feed_test.cpp
  LIBRARIES tallyra_update PkgConfig::UPDATE_HTTPLIB PkgConfig::UPDATE_ZLIB)

tallyra_unit_test(update_tls_test
  SOURCES unit/update_tls_test.cpp
  LIBRARIES tallyra_update PkgConfig::UPDATE_HTTPLIB)

tallyra_unit_test(update_check_test
  SOURCES unit/update_check_test.cpp
  LIBRARIES tallyra_update tallyra_documents_product PkgConfig::UPDATE_HTTPLIB)

tallyra_unit_test(update_dialogs_gtk_test
  SOURCES unit/update_dialogs_gtk_test.cpp
  LIBRARIES tallyra_shell_gtk tallyra_documents_product)

# End to end: the real window, shell and dialog service under Xvfb.
add_executable(update_e2e_host e2e/update_e2e_host.cpp)
target_link_libraries(update_e2e_host PRIVATE tallyra_host tallyra_documents_product)
tallyra_warnings(update_e2e_host)

add_test(NAME update_dialogs_e2e
         COMMAND xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session --
                 "${CMAKE_CURRENT_SOURCE_DIR}/e2e/update_run.sh" dialogs $<TARGET_FILE:update_e2e_host>)
set_tests_properties(update_dialogs_e2e PROPERTIES LABELS e2e TIMEOUT 240)

add_executable(update_e2e_feed_server e2e/update_feed_server.cpp)
target_link_libraries(update_e2e_feed_server PRIVATE PkgConfig::UPDATE_HTTPLIB Threads::Threads)
tallyra_warnings(update_e2e_feed_server)

add_test(NAME update_quiet_check_e2e
         COMMAND xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session --
                 "${CMAKE_CURRENT_SOURCE_DIR}/e2e/update_run.sh" quiet-check
                 $<TARGET_FILE:tallyra> $<TARGET_FILE:update_e2e_feed_server>
                 "${CMAKE_CURRENT_BINARY_DIR}/update_quiet_check.png")
set_tests_properties(update_quiet_check_e2e PROPERTIES LABELS e2e TIMEOUT 240)
