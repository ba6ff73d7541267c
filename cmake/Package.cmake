# The Debian package of the install tree: `cpack -G DEB` in a Release build
# (scripts/package.sh). The dependencies come from the shared-library scan
# of the programs (dpkg-shlibdeps); the desktop's caches (MIME types, desktop
# entries, icons) are refreshed by the triggers of the packages that own
# them, so the package needs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pitchlore)
set(CPACK_PACKAGE_VERSION "${PITCHLORE_VERSION_TEXT}")
set(CPACK_PACKAGE_VENDOR "${PITCHLORE_MAKER}")
set(CPACK_PACKAGE_CONTACT "${PITCHLORE_MAKER} <${PITCHLORE_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "records of an amateur football club")
set(CPACK_PACKAGE_DESCRIPTION
  "Pitchlore is the desktop program with which the secretary or treasurer of an
amateur football club keeps the club's records: members, fixtures, opponents,
referees, team sheets, the season's balance sheet and the club's accounts, in
one .tbk club file. pitchlore-cli checks, dumps and makes club files from a
terminal.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pitchlore)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PITCHLORE_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PITCHLORE_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the desktop shows the program with: the icon theme its icons belong to.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, xdg-utils")

include(CPack)
