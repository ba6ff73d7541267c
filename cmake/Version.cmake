# The program's version in one place, and one text of it everywhere: the
# About box and both programs' --version (app/Version.h, generated here), the
# manual pages, the metainfo's release, the package's changelog and the
# Debian package, whose version adds only its own revision ("1.0~alpha3-1").
# The text is the project's number, then "~" and the pre-release it is, when
# it is one: the tilde sorts a pre-release before the release itself.
set(PITCHLORE_PRERELEASE "alpha3")   # empty for a release
if(NOT PITCHLORE_PRERELEASE MATCHES "^[a-z0-9]*$")
  message(FATAL_ERROR "PITCHLORE_PRERELEASE takes small letters and digits only: ${PITCHLORE_PRERELEASE}")
endif()
set(PITCHLORE_VERSION_TEXT "${PROJECT_VERSION}")
if(PITCHLORE_PRERELEASE)
  string(APPEND PITCHLORE_VERSION_TEXT "~${PITCHLORE_PRERELEASE}")
endif()
# The day the release was made (the metainfo's release and the package's
# changelog), and the package's own revision of it.
set(PITCHLORE_RELEASE_DATE "2026-12-25")
set(PITCHLORE_PACKAGE_RELEASE 1)
string(SUBSTRING "${PITCHLORE_RELEASE_DATE}" 0 4 PITCHLORE_RELEASE_YEAR)

set(stage ${PROJECT_BINARY_DIR}/include/pitchlore_version)
configure_file(${PROJECT_SOURCE_DIR}/app/Version.h.in ${stage}/app/Version.h @ONLY)
add_library(pitchlore_version INTERFACE)
target_include_directories(pitchlore_version INTERFACE ${stage})
