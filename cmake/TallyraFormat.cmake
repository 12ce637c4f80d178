# `format-check` (also a test when tests are built) fails when our C++ sources differ from what
# clang-format makes of them; `format` rewrites them in place.
find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
  file(GLOB_RECURSE TALLYRA_FORMATTED_SOURCES CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.hpp"
       "${PROJECT_SOURCE_DIR}/tools/*.cpp" "${PROJECT_SOURCE_DIR}/tests/*.cpp"
       "${PROJECT_SOURCE_DIR}/tests/*.hpp" "${PROJECT_SOURCE_DIR}/bench/*.cpp")
  add_custom_target(format-check
                    COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${TALLYRA_FORMATTED_SOURCES}
                    COMMENT "Checking the formatting of the sources")
  add_custom_target(format COMMAND "${CLANG_FORMAT}" -i ${TALLYRA_FORMATTED_SOURCES})
  if(TALLYRA_BUILD_TESTS)
    add_test(NAME clang_format
             COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${TALLYRA_FORMATTED_SOURCES})
    set_tests_properties(clang_format PROPERTIES LABELS "unit;format")
  endif()
endif()
