# The permission catalogue, judging page calls, the bridge's message reading and the run key.
tallyra_unit_test(permissions_unit_tests
  SOURCES unit/permissions_catalogue_test.cpp unit/permissions_judge_test.cpp
          unit/permissions_message_test.cpp
  LIBRARIES tallyra_shell_api tallyra_documents_product)
