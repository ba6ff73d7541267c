#!/usr/bin/env bash
# The Debian package on a fresh Debian 12: a minimal root made with
# debootstrap, where apt installs the package with its dependencies from the
# Debian mirror; the installed programs then answer --version, make and
# check a demo club and write its members as a workbook, and the desktop
# program starts (on the offscreen platform) with nothing more than the
# package's dependencies; removing the package takes its files away. Needs root, debootstrap and the mirror;
# skipped otherwise. The root lives in a temporary folder and goes with it;
# its /proc is mounted in a mount namespace of its own, which ends with the
# commands.
# Usage: FreshRootTest.sh PACKAGE_DIR
set -euo pipefail
source "$(dirname "$0")/Common.sh"
dir=$1
mirror=${PITCHLORE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || skip "making a Debian root needs root"
need debootstrap unshare chroot
shopt -s nullglob
debs=("$dir"/pitchlore_*.deb)
[ ${#debs[@]} -eq 1 ] || skip "no single package in $dir: scripts/package.sh makes it"

tmp=$(mktemp -d)
trap 'rm -rf --one-file-system "$tmp"' EXIT
root=$tmp/root
echo "== debootstrap bookworm from $mirror"
if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$tmp/debootstrap.log" 2>&1; then
  tail -n 5 "$tmp/debootstrap.log"
  skip "debootstrap could not make a Debian 12 root from $mirror"
fi
cp "${debs[0]}" "$root/tmp/pitchlore.deb"
mkdir -p -m 0700 "$root/run/user/0"
in_root() {
  unshare --mount --pid --fork --mount-proc="$root/proc" \
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    XDG_RUNTIME_DIR=/run/user/0 DEBIAN_FRONTEND=noninteractive "$@"
}
echo "== apt install ./pitchlore.deb"
in_root apt-get update -qq || skip "apt in the new root could not read the package lists from $mirror"
in_root apt-get install -y -qq --no-install-recommends /tmp/pitchlore.deb >"$tmp/apt.log" 2>&1 ||
  { tail -n 20 "$tmp/apt.log"; fail "apt could not install the package"; }

echo "== the installed programs"
in_root pitchlore --version
in_root pitchlore-cli --version
in_root pitchlore-cli demo "/root/Demo Club.tbk"
in_root pitchlore-cli check "/root/Demo Club.tbk"
in_root pitchlore-cli export-list members "/root/Demo Club.tbk" /root/members.xlsx
[ -s "$root/root/members.xlsx" ] || fail "pitchlore-cli export-list wrote no workbook"
# The program runs until it is closed: still running after a few seconds
# means that it started. Run by root, whose /usr/bin is writable, it still
# keeps its settings in root's own configuration directory, made at start.
set +e
in_root timeout 5 pitchlore -platform offscreen "/root/Demo Club.tbk"
status=$?
set -e
[ "$status" -eq 124 ] || fail "pitchlore on the offscreen platform ended with $status before it was stopped"
[ -d "$root/root/.config/Pitchlore" ] || fail "the installed program made no ~/.config/Pitchlore"

echo "== apt remove"
in_root apt-get remove -y -qq pitchlore >"$tmp/remove.log" 2>&1 ||
  { cat "$tmp/remove.log"; fail "apt could not remove the package"; }
for path in usr/bin/pitchlore usr/bin/pitchlore-cli usr/share/applications/pitchlore.desktop; do
  [ ! -e "$root/$path" ] || fail "/$path is left after removal"
done
echo "ok"
