# The Linux counterpart of the application bundle: the program, a desktop entry, the icons in the
# hicolor theme and the AppStream metadata, where desktops and software centres look for them;
# and the copyright and change log files every Debian package carries.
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

configure_file("${PROJECT_SOURCE_DIR}/packaging/tallyra.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/${TALLYRA_BUNDLE_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/${TALLYRA_BUNDLE_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Who answers for the package; a distribution sets its own.
set(TALLYRA_PACKAGE_CONTACT "packages@${TALLYRA_SITE_HOST}")
configure_file("${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in"
               "${PROJECT_BINARY_DIR}/packaging/copyright" @ONLY)
# The change log names the version it was written for; a release that forgets to add its entry
# must not ship the last one's.
file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/debian/changelog" changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tallyra \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog does not begin with an entry for version "
                      "${PROJECT_VERSION}: ${changelog_head}")
endif()
configure_file("${PROJECT_SOURCE_DIR}/packaging/debian/changelog"
               "${PROJECT_BINARY_DIR}/packaging/changelog" @ONLY)
# Debian wants the change log compressed, without a time stamp in the gzip header.
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT "${PROJECT_BINARY_DIR}/packaging/changelog.gz"
  COMMAND "${GZIP}" -9 -n -c "${PROJECT_BINARY_DIR}/packaging/changelog" >
          "${PROJECT_BINARY_DIR}/packaging/changelog.gz"
  DEPENDS "${PROJECT_BINARY_DIR}/packaging/changelog"
  COMMENT "Compressing the package's change log")
add_custom_target(tallyra_package_changelog ALL
                  DEPENDS "${PROJECT_BINARY_DIR}/packaging/changelog.gz")
install(FILES "${PROJECT_BINARY_DIR}/packaging/copyright"
              "${PROJECT_BINARY_DIR}/packaging/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
