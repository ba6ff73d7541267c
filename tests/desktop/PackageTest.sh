#!/usr/bin/env bash
# The Debian package (scripts/package.sh makes it): its control file names
# the Qt libraries and libxlsxwriter that the shared-library scan found, it
# holds the files of the install tree with their owners and modes, its
# version is the one text the programs, the manual pages, the metainfo and
# the changelog give, and lintian finds no error or warning in it.
# Usage: PackageTest.sh PACKAGE_DIR FILE_LIST
set -euo pipefail
source "$(dirname "$0")/Common.sh"
dir=$1
files=$2
need dpkg-deb lintian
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
echo "== one version text"
version=$(field Version)
text=${version%-*}   # the revision after the last "-" is the package's own
dpkg-deb -x "$deb" "$tmp/root"
for program in pitchlore pitchlore-cli; do
  got=$(no_display "$tmp/root/usr/bin/$program" --version)
  [ "$got" = "$program $text" ] || fail "$program --version: '$got', the package: $version"
done
grep -Fq "<release version=\"$text\"" "$tmp/root/usr/share/metainfo/org.example.pitchlore.metainfo.xml" ||
  fail "the metainfo's release is not $text"
for page in pitchlore pitchlore-cli; do
  gzip -dc "$tmp/root/usr/share/man/man1/$page.1.gz" | head -n 1 | grep -Fq "\"Pitchlore $text\"" ||
    fail "$page(1) is not of $text"
done

# The changelog names the package's version; the copyright file is
# machine-readable and states the project's licence.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/pitchlore/changelog.Debian.gz | gzip -dc)
head -n 1 <<<"$changelog" | grep -Fq "pitchlore ($(field Version)) " || fail "changelog of another version: $changelog"
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/pitchlore/copyright)
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' <<<"$copyright" ||
  fail "copyright is not in the machine-readable form"
grep -q '^License: CC0-1.0$' <<<"$copyright" || fail "copyright states no CC0-1.0 licence"

echo "== lintian"
report=$(lintian --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "${status:-0}" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"
echo "ok"
