# The origin's file store: the store itself, the calls of the page, and the user interface's
# database on it in a real window.

tallyra_unit_test(file_store_test SOURCES unit/file_store_test.cpp LIBRARIES tallyra_shell_api)
tallyra_unit_test(page_files_test SOURCES unit/page_files_test.cpp LIBRARIES tallyra_shell_api)

# The end-to-end host: the product's host code with a fixture interface whose module worker runs
# SQLite's WebAssembly build on the origin-private file system.
tallyra_document_table(tallyra_documents_sqlite_fixture "${CMAKE_CURRENT_SOURCE_DIR}/e2e/sqlite_fixture")
tallyra_host_program(tallyra-e2e-sqlite tallyra_documents_sqlite_fixture)

tallyra_e2e_test(files_e2e_test
  SOURCES e2e/files_e2e_test.cpp
  LIBRARIES nlohmann_json::nlohmann_json
  PROGRAM tallyra-e2e-sqlite
  TIMEOUT 400)
