# Start-up and configuration.
tallyra_unit_test(config_test
  SOURCES unit/config_test.cpp $<TARGET_OBJECTS:tallyra_documents_product>
  LIBRARIES tallyra_config)

tallyra_unit_test(host_fatal_test
  SOURCES unit/host_fatal_test.cpp $<TARGET_OBJECTS:tallyra_documents_product>
  LIBRARIES tallyra_host)

tallyra_e2e_test(host_window_test
  SOURCES e2e/host_window_test.cpp $<TARGET_OBJECTS:tallyra_documents_product>
  LIBRARIES tallyra_host
  PROGRAM tallyra)

tallyra_e2e_test(host_appearance_test
  SOURCES e2e/host_appearance_test.cpp
  LIBRARIES PkgConfig::GTK4
  PROGRAM tallyra)
