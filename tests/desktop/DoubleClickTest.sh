#!/usr/bin/env bash
# A club opened as a double-click in a file manager opens it: the installed
# program, started through its desktop entry (xdg-open on a desktop of no
# particular kind) on an X server with a window manager, opens a club in a
# folder of the home whose name holds letters beyond ASCII ("Zoë Club", and
# "日本", which the program's 8-bit text cannot show), saves a change to it,
# lists it in the recent files of its settings and ends with status 0.
# The test-only script of the program drives it.
# Usage: DoubleClickTest.sh BUILD_DIR LSAN_SUPPRESSIONS
set -euo pipefail
source "$(dirname "$0")/Common.sh"
build=$1
lsan_supp=$2
need Xvfb openbox xdg-open xdg-mime update-mime-database update-desktop-database

tmp=$(mktemp -d)
cleanup() {
  [ -z "${wm:-}" ] || kill "$wm" 2>/dev/null || true
  [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf --one-file-system "$tmp"
}
trap cleanup EXIT
DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
usr=$tmp/root/usr
home=$tmp/home
mkdir -p "$home"
mkdir -m 0700 "$tmp/runtime"

# An X server of its own on the first free display, and a window manager.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
display=":$(cat "$tmp/display")"
DISPLAY=$display openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 1

desktop() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" PATH="$usr/bin:$PATH" \
    HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_STATE_HOME="$home/.local/state" XDG_DATA_DIRS="$usr/share:/usr/share" XDG_RUNTIME_DIR="$tmp/runtime" \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS="suppressions=$lsan_supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$@"
}
desktop update-mime-database "$usr/share/mime"
desktop update-desktop-database "$usr/share/applications"

# folder|the folder as the program shows it
for case in "Zoë Club|Zoë Club" "日本|日本"; do
  folder=${case%|*}
  shown=${case#*|}
  echo "== $folder"
  mkdir -p "$home/$folder"
  club="$home/$folder/Demo Club.tbk"
  "$usr/bin/pitchlore-cli" demo "$club" >/dev/null
  members=$("$usr/bin/pitchlore-cli" check "$club" | sed -n 's/^ok: \([0-9]*\) members.*/\1/p')
  [ -n "$members" ] || fail "the demo club has no members"
  script="$tmp/script.txt"
  cat >"$script" <<END
expect-title Pitchlore - [$home/$shown/Demo Club.tbk]
expect-path $club
expect-recent 1 $club
answer YES
key Delete
expect-modified 1
key Ctrl+S
expect-modified 0
close
END
  status=0
  desktop env PITCHLORE_TEST_ONLY_SCRIPT="$script" xdg-open "$club" >"$tmp/run.log" 2>&1 || status=$?
  cat "$tmp/run.log"
  [ "$status" -eq 0 ] || fail "xdg-open ended with status $status (the program's failed)"
  for report in FAILED AddressSanitizer LeakSanitizer "runtime error:"; do
    ! grep -q "$report" "$tmp/run.log" || fail "the run reported: $report"
  done
  n=0
  while IFS= read -r line; do
    n=$((n + 1))
    grep -Fqx "test-only script: line $n: $line" "$tmp/run.log" || fail "not run: $line"
  done <"$script"
  # The change is in the file, and the club is in the settings' recent files.
  "$usr/bin/pitchlore-cli" check "$club" | grep -q "^ok: $((members - 1)) members" ||
    fail "the saved club does not hold the change"
  grep -Fqx "1=$club" "$home/.config/Pitchlore/Pitchlore.ini" || fail "not the first recent file: $club"
done
echo "ok"
