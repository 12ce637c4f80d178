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

# End to end: the real window, shell and dialog service under Xvfb. The dialog host differs from
# the product only in its setup hook, which drives the message boxes.
add_executable(update_e2e_host e2e/update_e2e_host.cpp)
target_link_libraries(update_e2e_host PRIVATE tallyra_host tallyra_documents_product
                                              tallyra_e2e_support)
tallyra_warnings(update_e2e_host)

tallyra_e2e_test(update_e2e_test
  SOURCES e2e/update_e2e_test.cpp
  PROGRAM tallyra
  TIMEOUT 300)
target_compile_definitions(update_e2e_test PRIVATE
  TALLYRA_DIALOG_HOST="$<TARGET_FILE:update_e2e_host>"
  TALLYRA_SCREENSHOT="${CMAKE_CURRENT_BINARY_DIR}/update_quiet_check.png")
add_dependencies(update_e2e_test update_e2e_host)

# Quitting while checks wait on a slow feed. The sanitizer build runs it too, with the program
# built with AddressSanitizer and UndefinedBehaviorSanitizer ("sanitized" label).
tallyra_e2e_test(update_quit_e2e_test
  SOURCES e2e/update_quit_e2e_test.cpp
  PROGRAM tallyra)
target_compile_definitions(update_quit_e2e_test PRIVATE TALLYRA_BUNDLE_ID="${TALLYRA_BUNDLE_ID}")
set_property(TEST update_quit_e2e_test APPEND PROPERTY LABELS sanitized)
if(TALLYRA_SANITIZE)
  set_property(TEST update_quit_e2e_test APPEND PROPERTY ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/e2e/app_origin_lsan.supp")
endif()
