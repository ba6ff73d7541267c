# Shared by the desktop tests: skipping, failing and the list of files.
# Exit code 77 tells CTest that a test was skipped, with the reason printed.
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh installs it)"
  done
}
# Compares the files found (relative to the prefix, one a line) with the list
# that the install must hold: nothing missing, nothing more.
same_files() {
  local expected=$1 found=$2
  if ! diff -u <(LC_ALL=C sort "$expected") <(LC_ALL=C sort "$found"); then
    fail "the files differ from $expected (- missing, + unexpected)"
  fi
}
# Runs a program as from a terminal with no display at all.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
