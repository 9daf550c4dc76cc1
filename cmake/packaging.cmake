# Installation the Linux way, and a .deb package through CPack.
include(GNUInstallDirs)

install(TARGETS varnholt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Hardened the way Debian builds its packages: the relocations are read-only once loaded.
target_link_options(varnholt PRIVATE -Wl,-z,relro -Wl,-z,now)
# The shipped rules database is built fresh, apart from the one beside the program in the build
# tree (which may hold characters saved while developing).
file(GLOB VARNHOLT_SHIPPED_RULES_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/rules/*.sql ${CMAKE_SOURCE_DIR}/data/rules/tables/*.txt)
set(VARNHOLT_SHIPPED_DB ${CMAKE_BINARY_DIR}/shipped/tarvos.mdb)
add_custom_command(
  OUTPUT ${VARNHOLT_SHIPPED_DB}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/shipped
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VARNHOLT_SHIPPED_DB}
  COMMAND build_rules_db ${CMAKE_SOURCE_DIR}/data/rules ${VARNHOLT_SHIPPED_DB}
  DEPENDS build_rules_db ${VARNHOLT_SHIPPED_RULES_FILES}
  COMMENT "Building the shipped rules database"
  VERBATIM)
add_custom_target(shipped_rules_database ALL DEPENDS ${VARNHOLT_SHIPPED_DB})
install(FILES ${VARNHOLT_SHIPPED_DB} DESTINATION ${CMAKE_INSTALL_DATADIR}/varnholt)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/varnholt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/org.varnholt.varnholt.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/varnholt.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/varnholt.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
if(EXISTS ${CMAKE_SOURCE_DIR}/src/print/images/sheet_header.png)
  install(FILES ${CMAKE_SOURCE_DIR}/src/print/images/sheet_header.png DESTINATION ${CMAKE_INSTALL_DATADIR}/varnholt)
endif()

# The manual page and the changelog are installed gzipped, as Debian keeps them; compressed at
# configure time (gzip -n: no name or time stamp in the file, so builds are reproducible).
find_program(VARNHOLT_GZIP gzip REQUIRED)
function(varnholt_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(gzipped ${CMAKE_BINARY_DIR}/gzipped/${name}.gz)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/gzipped)
  execute_process(COMMAND ${VARNHOLT_GZIP} -9nc ${source} OUTPUT_FILE ${gzipped} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()
set(VARNHOLT_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/varnholt)
varnholt_install_gzipped(${CMAKE_SOURCE_DIR}/docs/varnholt.6 ${CMAKE_INSTALL_MANDIR}/man6)
varnholt_install_gzipped(${CMAKE_SOURCE_DIR}/cmake/debian/changelog ${VARNHOLT_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${VARNHOLT_DOCDIR})
# The players' guide, the character file format with its schema, what the database messages
# mean and the game masters' guide to house rules; the manual page points here. Kept as they are
# so that their links to each other work. The example house-rules set goes with its guide.
install(FILES ${CMAKE_SOURCE_DIR}/docs/rules.md ${CMAKE_SOURCE_DIR}/docs/character_file.md
        ${CMAKE_SOURCE_DIR}/docs/character_file.schema.json ${CMAKE_SOURCE_DIR}/docs/database_faults.md
        ${CMAKE_SOURCE_DIR}/docs/house_rules.md
        DESTINATION ${VARNHOLT_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/house_rules/marchlands DESTINATION ${VARNHOLT_DOCDIR}/examples)
# The shipped rules tables a house-rules set starts from: their head comments explain each column.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/rules/tables/ DESTINATION ${VARNHOLT_DOCDIR}/rules_tables)

set(VARNHOLT_PACKAGE_MAINTAINER "Varnholt developers <developers@varnholt.org>"
    CACHE STRING "Maintainer of the Debian package: name and mail address")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VENDOR "Varnholt developers")
set(CPACK_PACKAGE_CONTACT "${VARNHOLT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character manager for a tabletop fantasy role-playing game")
# CPack puts the summary first; this is the extended description that follows it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Varnholt walks a player through generating a new character for a tabletop
fantasy role-playing game: race and profession, stats, adolescence skill
development, background options and a name. It keeps a roster of saved
characters, advances a character a level at a time by spending development
points on skill ranks, training packages and stat gain rolls, and prints a
character sheet.

The rules (races, professions, skills, costs, spell lists, packages, talents
and flaws) are Varnholt's own and ship with it; saved characters are kept in
the user's data folder.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://varnholt.org/")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian keeps games in /usr/games: the package moves the program there from bin/.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/games_layout.cmake)
include(CPack)
