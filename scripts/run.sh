#!/usr/bin/env bash
# Installs what is missing, builds the Release program and starts it: on the
# files named as arguments, or else on the demo club, which is made in the
# user's data directory the first time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPITCHLORE_TESTS=OFF >/dev/null
cmake --build "$build"
if [ ! -x "$build/app/pitchlore" ]; then
  echo "Built the libraries and tools in $build; the desktop program is not part of this build."
  exit 0
fi
if [ $# -gt 0 ]; then
  exec "$build/app/pitchlore" "$@"
fi
# The user's data directory: $XDG_DATA_HOME when it is an absolute path.
data_home="${XDG_DATA_HOME:-}"
case "$data_home" in
  /*) ;;
  *) data_home="$HOME/.local/share" ;;
esac
data="$data_home/Pitchlore"
club="$data/Demo Club.tbk"
if [ ! -e "$club" ]; then
  mkdir -p "$data"
  "$build/tools/pitchlore-cli" demo "$club"
fi
exec "$build/app/pitchlore" "$club"
