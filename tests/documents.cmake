# The embedded documents and the app origin.

# The end-to-end host: the product's host code with a fixture interface that probes the app
# origin from inside the page.
tallyra_document_table(tallyra_documents_app_origin_fixture "${CMAKE_CURRENT_SOURCE_DIR}/e2e/app_origin_fixture")
tallyra_host_program(tallyra-e2e-app-origin tallyra_documents_app_origin_fixture)

tallyra_e2e_test(app_origin_e2e_test
  SOURCES e2e/app_origin_e2e_test.cpp
  LIBRARIES nlohmann_json::nlohmann_json
  PROGRAM tallyra-e2e-app-origin
  TIMEOUT 300)
if(TALLYRA_SANITIZE)
  set_property(TEST app_origin_e2e_test APPEND PROPERTY ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/e2e/app_origin_lsan.supp")
endif()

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

# Fuzzing answerAppRequest. The sources of the module are compiled into the fuzz programs with
# AddressSanitizer and UndefinedBehaviorSanitizer, so a read outside a document is caught even in
# a build without TALLYRA_SANITIZE.
set(documents_fuzz_sources fuzz/documents_fuzz.cpp "${PROJECT_SOURCE_DIR}/src/documents.cpp"
                           "${PROJECT_SOURCE_DIR}/src/media_type.cpp"
                           "${PROJECT_SOURCE_DIR}/src/utf8.cpp")
set(documents_fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
                              -fno-omit-frame-pointer)
function(tallyra_documents_fuzz_program name)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE PkgConfig::BROTLI)
  tallyra_warnings(${name})
endfunction()

# A bounded, repeatable run in every build: the same target fed by a seeded generator.
add_executable(documents_fuzz_run ${documents_fuzz_sources} fuzz/documents_fuzz_run.cpp)
target_compile_options(documents_fuzz_run PRIVATE ${documents_fuzz_sanitizers})
target_link_options(documents_fuzz_run PRIVATE ${documents_fuzz_sanitizers})
tallyra_documents_fuzz_program(documents_fuzz_run)
add_test(NAME documents_fuzz_run COMMAND documents_fuzz_run 100000)
set_tests_properties(documents_fuzz_run PROPERTIES LABELS fuzz TIMEOUT 300)

# The libFuzzer target, for open-ended runs: configure with CXX=clang++ and -DTALLYRA_FUZZ=ON,
# then run build/tests/documents_fuzzer -dict=tests/fuzz/documents.dict -max_total_time=60.
if(TALLYRA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TALLYRA_FUZZ needs clang++ as the C++ compiler")
  endif()
  add_executable(documents_fuzzer ${documents_fuzz_sources})
  target_compile_options(documents_fuzzer PRIVATE -fsanitize=fuzzer ${documents_fuzz_sanitizers})
  target_link_options(documents_fuzzer PRIVATE -fsanitize=fuzzer ${documents_fuzz_sanitizers})
  tallyra_documents_fuzz_program(documents_fuzzer)
  add_test(NAME documents_fuzzer
           COMMAND documents_fuzzer -dict=${CMAKE_CURRENT_SOURCE_DIR}/fuzz/documents.dict
                   -max_total_time=30 -rss_limit_mb=2048)
  set_tests_properties(documents_fuzzer PROPERTIES LABELS fuzz TIMEOUT 120)
endif()

# The table the product embeds (TALLYRA_FRONTEND_DIR) as the host relies on it.
tallyra_unit_test(documents_product_test SOURCES unit/documents_product_test.cpp
                  LIBRARIES tallyra_core tallyra_documents_product)
