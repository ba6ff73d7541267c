#!/usr/bin/env bash
# Installs what is missing, builds the Release program in build/package and
# makes its Debian package there with CPack; prints the package's path.
# Install it with: sudo apt install ./build/package/pitchlore_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPITCHLORE_TESTS=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/pitchlore_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/pitchlore_*.deb
