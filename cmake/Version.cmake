# The program's version in one place: the number is the project's, the name
# is the release's. The About box and both programs' --version read
# app/Version.h, generated here; the Debian package's version is derived
# from the same two ("1.0~alpha3": the tilde sorts a pre-release before 1.0).
set(PITCHLORE_RELEASE_NAME "Alpha #3")
# The day the release was made (the metainfo's release and the package's
# changelog), and the package's own revision of it.
set(PITCHLORE_RELEASE_DATE "2026-12-25")
set(PITCHLORE_PACKAGE_RELEASE 1)
string(SUBSTRING "${PITCHLORE_RELEASE_DATE}" 0 4 PITCHLORE_RELEASE_YEAR)
if(PITCHLORE_RELEASE_NAME MATCHES "[\"\\\\]")
  message(FATAL_ERROR "PITCHLORE_RELEASE_NAME must not hold a double quote or a backslash")
endif()

string(TOLOWER "${PITCHLORE_RELEASE_NAME}" release)
string(REGEX REPLACE "[^a-z0-9]" "" release "${release}")
set(PITCHLORE_PACKAGE_VERSION "${PROJECT_VERSION}")
if(release)
  string(APPEND PITCHLORE_PACKAGE_VERSION "~${release}")
endif()

set(stage ${PROJECT_BINARY_DIR}/include/pitchlore_version)
configure_file(${PROJECT_SOURCE_DIR}/app/Version.h.in ${stage}/app/Version.h @ONLY)
add_library(pitchlore_version INTERFACE)
target_include_directories(pitchlore_version INTERFACE ${stage})
