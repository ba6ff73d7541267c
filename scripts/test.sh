#!/usr/bin/env bash
# Installs what is missing, makes the Debian package (a Release build, which
# the package tests check and install on a fresh Debian root), then builds and
# runs every test twice: in a Release build (checks compiled out; the tests of
# checks skip themselves there) and in the Debug test build (AddressSanitizer
# and UndefinedBehaviorSanitizer, checks on), both with warnings as errors;
# each build's test programs also run whole with their tests shuffled. Run as
# root, the tests of file permissions run again as the unprivileged system
# user pitchlore-test (created by the PostgreSQL step below).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/package.sh >/dev/null
release=build/release
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPITCHLORE_TESTS=ON -DPITCHLORE_WERROR=ON >/dev/null
cmake --build "$release"
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPITCHLORE_TESTS=ON -DPITCHLORE_SANITIZE=ON -DPITCHLORE_WERROR=ON >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# A throw-away PostgreSQL server for the SQL source tests, stopped however the
# run ends; the tests find it through PITCHLORE_TEST_PG.
pg_dir=$(mktemp -d /tmp/pitchlore-pg.XXXXXX)
stop_pg() {
  local rc=$?
  scripts/pg-test-server.sh stop "$pg_dir" || true
  rm -rf "$pg_dir"
  exit "$rc"
}
trap stop_pg EXIT
PITCHLORE_TEST_PG=$(scripts/pg-test-server.sh start "$pg_dir")
export PITCHLORE_TEST_PG

# Every test program whole, its tests in a shuffled order (a random seed,
# printed): a test that passes only in some order of its process fails here.
scripts/test-shuffled.sh "$release"
scripts/test-shuffled.sh "$build"

# Each test in a process of its own, in a random order, many at a time. The
# package on a fresh Debian root is tried once, in the second run.
ctest --test-dir "$release" --output-on-failure -j "$(nproc)" --schedule-random -E "desktop_PackageOnFreshRoot"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --schedule-random
