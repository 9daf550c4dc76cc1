# Run by CPack in the package's staging folder before the .deb is made: Debian keeps games in
# /usr/games, so the program moves there from /usr/bin. The shipped rules stay in
# /usr/share/varnholt, which the program finds the same way from either folder.
set(staged ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(EXISTS ${staged}/bin/varnholt)
  file(MAKE_DIRECTORY ${staged}/games)
  file(RENAME ${staged}/bin/varnholt ${staged}/games/varnholt)
  file(GLOB left ${staged}/bin/*)
  if(NOT left)
    file(REMOVE_RECURSE ${staged}/bin)
  endif()
  # Stripped as dh_strip does: without the compiler's notes either.
  find_program(strip_program strip)
  if(strip_program)
    execute_process(COMMAND ${strip_program} --remove-section=.comment --remove-section=.note ${staged}/games/varnholt
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
