# The Linux counterpart of the application bundle: the program, a desktop entry and the icons in
# the hicolor theme, where desktops look for them.
include(GNUInstallDirs)
install(TARGETS tallyra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
configure_file("${PROJECT_SOURCE_DIR}/packaging/tallyra.desktop.in"
               "${PROJECT_BINARY_DIR}/${TALLYRA_BUNDLE_ID}.desktop" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/${TALLYRA_BUNDLE_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size_file IN ITEMS "32x32:32x32.png" "128x128:128x128.png" "256x256:128x128@2x.png"
                           "512x512:icon.png")
  string(REPLACE ":" ";" parts "${size_file}")
  list(GET parts 0 size)
  list(GET parts 1 file)
  install(FILES "${PROJECT_SOURCE_DIR}/icons/${file}"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
          RENAME ${TALLYRA_BUNDLE_ID}.png)
endforeach()
