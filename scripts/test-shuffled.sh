#!/usr/bin/env bash
# Runs every test program of a build whole, each in one process with its tests
# in a shuffled order (GoogleTest's --gtest_shuffle), several programs at a
# time, so that a test that passes only in some order, only alone or only as
# the first of its process fails here (ctest runs each test in a process of
# its own and cannot see that).
#   scripts/test-shuffled.sh BUILD_DIR [SEED...]
# Without seeds it takes one at random and prints it; a failure names the seed
# that reproduces it: BUILD_DIR/tests/.../PROGRAM --gtest_shuffle --gtest_random_seed=SEED
# The environment is the caller's (scripts/test.sh sets the platform and the
# sanitizers' options); the time zone is UTC, as under ctest.
set -euo pipefail
build=${1:?usage: test-shuffled.sh BUILD_DIR [SEED...]}
shift
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=($((RANDOM % 99999 + 1)))
export TZ=UTC QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

logs=$(mktemp -d /tmp/pitchlore-shuffled.XXXXXX)
trap 'rm -rf "$logs"' EXIT
mapfile -t programs < <(find "$build/tests" -type f -executable -name '*_*Test' | sort)
[ ${#programs[@]} -gt 0 ] || { echo "test-shuffled: no test programs in $build/tests" >&2; exit 1; }

run_one() { # PROGRAM SEED LOG: the program whole from its own folder, as ctest runs it
  (cd "$(dirname "$1")" && timeout 1200 "./$(basename "$1")" --gtest_shuffle --gtest_random_seed="$2") >"$3" 2>&1
}
export -f run_one

failed=0
for seed in "${seeds[@]}"; do
  echo "test-shuffled: ${#programs[@]} programs of $build, seed $seed"
  printf '%s\n' "${programs[@]}" |
    xargs -P "$(nproc)" -I{} bash -c 'log='"$logs"'/$(basename {}).log; run_one {} '"$seed"' "$log" || echo "$?" > "$log.failed"'
  for program in "${programs[@]}"; do
    log=$logs/$(basename "$program").log
    if [ -f "$log.failed" ]; then
      failed=1
      echo "test-shuffled: FAILED (exit $(cat "$log.failed")): $program --gtest_shuffle --gtest_random_seed=$seed"
      grep -E '^\[  FAILED  \]|Failure$' "$log" | head -20 || true
      tail -n 20 "$log"
    fi
    rm -f "$log" "$log.failed"
  done
done
[ "$failed" -eq 0 ] && echo "test-shuffled: every program passed whole and shuffled"
exit "$failed"
