#!/usr/bin/env bash
# Installs what is missing, builds the Release program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPITCHLORE_TESTS=OFF >/dev/null
cmake --build "$build"
if [ -x "$build/app/pitchlore" ]; then
  exec "$build/app/pitchlore" "$@"
fi
echo "Built the libraries and tools in $build; the desktop program is not part of this build yet."
