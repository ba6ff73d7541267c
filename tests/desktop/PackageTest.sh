#!/usr/bin/env bash
# The Debian package (scripts/package.sh makes it): its control file names
# the Qt libraries and libxlsxwriter that the shared-library scan found, and
# it holds the files of the install tree with their owners and modes.
# Usage: PackageTest.sh PACKAGE_DIR FILE_LIST
set -euo pipefail
source "$(dirname "$0")/Common.sh"
dir=$1
files=$2
need dpkg-deb
shopt -s nullglob
debs=("$dir"/pitchlore_*.deb)
[ ${#debs[@]} -gt 0 ] || skip "no package in $dir: scripts/package.sh makes it"
[ ${#debs[@]} -eq 1 ] || fail "more than one package in $dir: ${debs[*]}"
deb=${debs[0]}
echo "== $deb"

dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pitchlore ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
case "$(field Version)" in
  1.*-1) ;;
  *) fail "Version: $(field Version)" ;;
esac
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed -e 's/^ *//' -e 's/[ (].*//')
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libxlsxwriter4 libc6 libstdc++6; do
  grep -Fqx "$lib" <<<"$names" || fail "Depends does not name $lib: $depends"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb --contents "$deb" >"$tmp/contents.txt"
awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$tmp/contents.txt" >"$tmp/files.txt"
same_files "$files" "$tmp/files.txt"
awk '$2 != "root/root" { bad = 1; print "owner not root/root: " $0 } END { exit bad }' "$tmp/contents.txt" ||
  fail "files not owned by root"
for program in pitchlore pitchlore-cli; do
  grep -Eq "^-rwxr-xr-x .* \./usr/bin/$program$" "$tmp/contents.txt" || fail "/usr/bin/$program is not 0755"
done
echo "ok"
