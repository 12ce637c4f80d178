# The permission catalogue, judging page calls, the bridge's message reading, the bound on its log
# lines and the run key.
tallyra_unit_test(permissions_unit_tests
  SOURCES unit/permissions_catalogue_test.cpp unit/permissions_judge_test.cpp
          unit/permissions_message_test.cpp unit/permissions_line_throttle_test.cpp
  LIBRARIES tallyra_config tallyra_shell_api tallyra_documents_product)

# End to end in the real web view under Xvfb: a host program whose page probes the bridge, and
# the product program with the placeholder interface.
tallyra_document_table(tallyra_documents_bridge_fixture "${CMAKE_CURRENT_SOURCE_DIR}/e2e/bridge_fixture")
tallyra_host_program(tallyra-e2e-bridge tallyra_documents_bridge_fixture)
tallyra_e2e_test(bridge_e2e_test
  SOURCES e2e/bridge_e2e_test.cpp
  PROGRAM tallyra-e2e-bridge)
target_compile_definitions(bridge_e2e_test PRIVATE
  TALLYRA_PRODUCT="$<TARGET_FILE:tallyra>" TALLYRA_FRONTEND_DIR="${TALLYRA_FRONTEND_DIR}")
add_dependencies(bridge_e2e_test tallyra)

# Fuzzing the message the bridge receives: a bounded, repeatable run in every build, and a
# libFuzzer target when the build asks for one (TALLYRA_FUZZ, with clang).
tallyra_unit_test(permissions_fuzz_tests
  SOURCES unit/permissions_message_fuzz.cpp unit/permissions_message_fuzz_test.cpp
  LIBRARIES tallyra_shell_api)
# For open-ended runs: configure with CXX=clang++ and -DTALLYRA_FUZZ=ON, then run
# build/tests/bridge_message_fuzzer -dict=tests/unit/permissions_message_fuzz.dict -max_total_time=60.
if(TALLYRA_FUZZ)
  # The judged sources are compiled into the fuzzer, so that libFuzzer sees their coverage.
  add_executable(bridge_message_fuzzer unit/permissions_message_fuzz.cpp
                 "${PROJECT_SOURCE_DIR}/src/permissions.cpp"
                 "${PROJECT_SOURCE_DIR}/src/shell/page_message.cpp")
  target_compile_definitions(bridge_message_fuzzer PRIVATE TALLYRA_LIBFUZZER)
  target_compile_options(bridge_message_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(bridge_message_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
  target_include_directories(bridge_message_fuzzer PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(bridge_message_fuzzer PRIVATE nlohmann_json::nlohmann_json)
  tallyra_warnings(bridge_message_fuzzer)
  add_test(NAME bridge_message_fuzzer
           COMMAND bridge_message_fuzzer
                   -dict=${CMAKE_CURRENT_SOURCE_DIR}/unit/permissions_message_fuzz.dict
                   -max_total_time=30 -max_len=4096 -rss_limit_mb=2048)
  set_tests_properties(bridge_message_fuzzer PROPERTIES LABELS fuzz TIMEOUT 120)
endif()

# A large message to the bridge: a host program whose page posts an object of 50 MiB, and the
# host's resident memory measured against a bound. The sanitizer's own memory would blur the
# measure, so the sanitizer build leaves it out (it runs no end-to-end test but the quit test).
tallyra_document_table(tallyra_documents_bridge_memory_fixture "${CMAKE_CURRENT_SOURCE_DIR}/e2e/bridge_memory_fixture")
tallyra_host_program(tallyra-e2e-bridge-memory tallyra_documents_bridge_memory_fixture)
tallyra_e2e_test(bridge_memory_e2e_test
  SOURCES e2e/bridge_memory_e2e_test.cpp
  PROGRAM tallyra-e2e-bridge-memory)

# Reading a posted message with the JavaScript engine the bridge uses (no display needed).
# The engine frees nothing of its process-wide state at exit, which LeakSanitizer would report.
tallyra_unit_test(permissions_bridge_read_test
  SOURCES unit/permissions_bridge_read_test.cpp
  LIBRARIES tallyra_shell_gtk tallyra_documents_product
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/e2e/app_origin_lsan.supp")
