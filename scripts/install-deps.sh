#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Pitchlore
# needs. Idempotent: does nothing, and says nothing, when all are present.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev libgl-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth imagemagick poppler-utils tzdata
  openbox xdotool
  desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
  man-db file dpkg-dev fakeroot debootstrap lintian
  libsqlite3-dev sqlite3 libpq-dev postgresql
  libxlsxwriter-dev python3-openpyxl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
