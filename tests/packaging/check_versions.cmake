# Fails unless the manual page, the Debian changelog's latest entry and the metainfo's latest
# release all carry VERSION, the project version that --version, the splash and the package show.
# cmake -DVERSION=<x.y> -DSOURCE_DIR=<repo> -P check_versions.cmake
file(STRINGS ${SOURCE_DIR}/docs/varnholt.6 title REGEX "^\\.TH ")
string(REGEX MATCH "\"Varnholt ([^\"]*)\"" _ "${title}")
set(man_version "${CMAKE_MATCH_1}")

file(STRINGS ${SOURCE_DIR}/cmake/debian/changelog entries REGEX "^varnholt \\(")
list(GET entries 0 latest)
string(REGEX MATCH "^varnholt \\(([^)]*)\\)" _ "${latest}")
set(changelog_version "${CMAKE_MATCH_1}")

file(READ ${SOURCE_DIR}/data/desktop/org.varnholt.varnholt.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
set(metainfo_version "${CMAKE_MATCH_1}")

set(wrong "")
foreach(place IN ITEMS man changelog metainfo)
  if(NOT "${${place}_version}" STREQUAL "${VERSION}")
    string(APPEND wrong " ${place}: \"${${place}_version}\";")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "The project version is ${VERSION}, but${wrong} set them to ${VERSION} "
                      "(docs/varnholt.6, cmake/debian/changelog, data/desktop/*.metainfo.xml).")
endif()
message(STATUS "manual page, changelog and metainfo carry version ${VERSION}")
