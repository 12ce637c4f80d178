# The menu bar and its events.

tallyra_unit_test(menu_setup_test
  SOURCES unit/menu_setup_test.cpp
  LIBRARIES tallyra_menu tallyra_documents_product)

# The GTK menu service needs a display and a session bus of its own.
add_executable(menu_gtk_test unit/menu_gtk_test.cpp)
target_link_libraries(menu_gtk_test PRIVATE tallyra_menu tallyra_shell_gtk tallyra_documents_product GTest::gtest
                                            GTest::gtest_main)
tallyra_warnings(menu_gtk_test)
add_test(NAME menu_gtk_test
         COMMAND ${TALLYRA_IN_SESSION} --screen 1280x1024x24 $<TARGET_FILE:menu_gtk_test>)
set_tests_properties(menu_gtk_test PROPERTIES LABELS gtk TIMEOUT 180)

# The real program under Xvfb with its own session bus, driven from outside as the desktop
# drives it. Screenshots go to the artefacts folder of the build tree.
tallyra_e2e_test(menu_e2e_test
  SOURCES e2e/menu_e2e_test.cpp
  PROGRAM tallyra)
target_compile_definitions(menu_e2e_test PRIVATE
  TALLYRA_BUNDLE_ID="${TALLYRA_BUNDLE_ID}"
  TALLYRA_ARTEFACT_DIR="${CMAKE_BINARY_DIR}/test-artefacts")
