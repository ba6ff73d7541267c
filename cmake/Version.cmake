# The program's version in one place: the number is the project's, the name
# is the release's. The About box and both programs' --version read
# app/Version.h, generated here; the Debian package's version is derived
# from the same two ("1.0~alpha3": the tilde sorts a pre-release before 1.0).
set(PITCHLORE_RELEASE_NAME "Alpha #3")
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
