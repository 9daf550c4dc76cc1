# Installation the Linux way, and a .deb package through CPack.
include(GNUInstallDirs)

install(TARGETS varnholt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The shipped rules database is built fresh, apart from the one beside the program in the build
# tree (which may hold characters saved while developing).
file(GLOB VARNHOLT_SHIPPED_RULES_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/rules/*.sql ${CMAKE_SOURCE_DIR}/data/rules/tables/*.txt)
set(VARNHOLT_SHIPPED_DB ${CMAKE_BINARY_DIR}/shipped/tarvos.mdb)
add_custom_command(
  OUTPUT ${VARNHOLT_SHIPPED_DB}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VARNHOLT_SHIPPED_DB}
  COMMAND build_rules_db ${CMAKE_SOURCE_DIR}/data/rules ${VARNHOLT_SHIPPED_DB}
  DEPENDS build_rules_db ${VARNHOLT_SHIPPED_RULES_FILES}
  COMMENT "Building the shipped rules database"
  VERBATIM)
add_custom_target(shipped_rules_database ALL DEPENDS ${VARNHOLT_SHIPPED_DB})
install(FILES ${VARNHOLT_SHIPPED_DB} DESTINATION ${CMAKE_INSTALL_DATADIR}/varnholt)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/varnholt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/varnholt.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/varnholt.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
if(EXISTS ${CMAKE_SOURCE_DIR}/src/print/images/sheet_header.png)
  install(FILES ${CMAKE_SOURCE_DIR}/src/print/images/sheet_header.png DESTINATION ${CMAKE_INSTALL_DATADIR}/varnholt)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VENDOR "Varnholt developers")
set(CPACK_PACKAGE_CONTACT "Varnholt developers <varnholt@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Character manager for a tabletop fantasy role-playing game")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
