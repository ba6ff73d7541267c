#!/usr/bin/env bash
# The install tree: `cmake --install` into a temporary folder (DESTDIR) holds
# every file and nothing else; the desktop entry, the metainfo, the MIME type
# and the manual pages pass their validators; the installed programs answer
# --version without a display as the built ones do and make and check a
# demo club; and a desktop reading the tree knows a club file by its name
# and by its magic and opens it with the program's desktop entry.
# Usage: InstallTreeTest.sh BUILD_DIR FILE_LIST BUILT_PITCHLORE BUILT_PITCHLORE_CLI
set -euo pipefail
source "$(dirname "$0")/Common.sh"
build=$1
files=$2
declare -A built=([pitchlore]=$3 [pitchlore-cli]=$4)
need desktop-file-validate appstreamcli xmllint update-mime-database update-desktop-database \
  xdg-mime mimetype man

tmp=$(mktemp -d)
# cmake --install writes its list of what it installed into the build folder;
# the test leaves that folder as it found it.
manifest=$build/install_manifest.txt
had_manifest=0
[ ! -e "$manifest" ] || had_manifest=1
trap 'rm -rf --one-file-system "$tmp"; [ "$had_manifest" = 1 ] || rm -f "$manifest"' EXIT
DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
usr=$tmp/root/usr
(cd "$usr" && find . -type f -printf '%P\n') >"$tmp/found.txt"
same_files "$files" "$tmp/found.txt"
for size in 16 22 24 32 48 64 128 256; do
  file -b "$usr/share/icons/hicolor/${size}x${size}/apps/pitchlore.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done

echo "== validators"
desktop-file-validate "$usr/share/applications/pitchlore.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/org.example.pitchlore.metainfo.xml"
xmllint --noout "$usr/share/mime/packages/pitchlore.xml"
for page in pitchlore pitchlore-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 -Z "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page(1): $warnings"
done

# Every command and option that pitchlore-cli's help names is in its manual.
manual=$(MANWIDTH=200 man -l "$usr/share/man/man1/pitchlore-cli.1.gz" 2>/dev/null)
commands=$(no_display "$usr/bin/pitchlore-cli" --help | sed -n 's/^  \([a-z-][a-z-]*\).*/\1/p')
[ -n "$commands" ] || fail "pitchlore-cli --help names no commands"
for command in $commands; do
  grep -Eq "pitchlore-cli( .*)? $command( |$)" <<<"$manual" || fail "pitchlore-cli(1) does not show '$command'"
done

echo "== the installed programs"
for program in pitchlore pitchlore-cli; do
  want=$(no_display "${built[$program]}" --version)
  got=$(no_display "$usr/bin/$program" --version)
  [ "$got" = "$want" ] || fail "installed $program --version: '$got', built: '$want'"
  echo "$got"
done
club="$tmp/Demo Club.tbk"
"$usr/bin/pitchlore-cli" demo "$club"
"$usr/bin/pitchlore-cli" check "$club"

echo "== the desktop reading the install tree"
# A desktop of no particular kind, reading only this tree and the system's
# shared data, with a home of its own.
mkdir -p "$tmp/home"
desktop() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" XDG_CONFIG_HOME="$tmp/home/.config" \
    XDG_DATA_DIRS="$usr/share:/usr/share" "$@"
}
desktop update-mime-database "$usr/share/mime" 2>"$tmp/mime-warnings.txt"
[ ! -s "$tmp/mime-warnings.txt" ] || fail "update-mime-database: $(cat "$tmp/mime-warnings.txt")"
desktop update-desktop-database "$usr/share/applications"
cp "$club" "$tmp/club-without-extension"
printf 'TBKX not a club\n' >"$tmp/list.dat"
for case in "$club|application/x-pitchlore-club" \
            "$tmp/club-without-extension|application/x-pitchlore-club"; do
  path=${case%|*}
  want=${case#*|}
  got=$(desktop xdg-mime query filetype "$path")
  [ "$got" = "$want" ] || fail "xdg-mime query filetype $(basename "$path"): '$got', want '$want'"
done
got=$(desktop xdg-mime query filetype "$tmp/list.dat")
[ "$got" != "application/x-pitchlore-club" ] || fail "a file that only resembles a club is taken for one"
got=$(desktop xdg-mime query default application/x-pitchlore-club)
[ "$got" = "pitchlore.desktop" ] || fail "xdg-mime query default: '$got', want 'pitchlore.desktop'"
echo "ok"
