# Update check: version comparison, the feed client against real local servers, the GTK boxes.

pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ZLIB_PC REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(LIBSSL REQUIRED IMPORTED_TARGET libssl)

tallyra_unit_test(version_test
  SOURCES unit/version_test.cpp
  LIBRARIES tallyra_core)

tallyra_unit_test(update_utf8_test
  SOURCES unit/update_utf8_test.cpp
  LIBRARIES tallyra_core)

tallyra_unit_test(update_feed_test
  SOURCES unit/update_feed_test.cpp
  LIBRARIES tallyra_update PkgConfig::HTTPLIB PkgConfig::ZLIB_PC)

tallyra_unit_test(update_tls_test
  SOURCES unit/update_tls_test.cpp
  LIBRARIES tallyra_update PkgConfig::HTTPLIB PkgConfig::LIBSSL)

tallyra_unit_test(update_check_test
  SOURCES unit/update_check_test.cpp
  LIBRARIES tallyra_update tallyra_documents_product PkgConfig::HTTPLIB)
