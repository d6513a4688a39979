#!/usr/bin/env bash
# Tries the Debian package on a clean Debian 12: a minimal bookworm made by debootstrap
# (kept in a folder and copied afresh for every trial), the package installed there
# with apt, which fetches what it depends on; the text version played by an ordinary
# user, the desktop program started on Qt's offscreen platform, then the package
# purged. The player's saves must outlive the package.
#   scripts/check-package.sh build/marrowick_*.deb
# Needs root, debootstrap and Debian's mirror ($MIRROR, default deb.debian.org). The
# bootstrapped system is kept in $BOOKWORM_ROOT (default /var/tmp/marrowick-bookworm).
set -euo pipefail
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "check-package: run as root (chroot)" >&2; exit 2; }
deb=$(realpath "$1")
base=${BOOKWORM_ROOT:-/var/tmp/marrowick-bookworm}
mirror=${MIRROR:-http://deb.debian.org/debian}
step() { echo "check-package: $*"; }
fail() { echo "check-package: FAILED: $*" >&2; exit 1; }

if [ ! -x "$base/usr/bin/apt-get" ]; then
  step "bootstrapping a minimal Debian 12 in $base"
  nice debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
fi

work=$(mktemp -d)
root=$work/root
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  umount "$root/dev" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -a "$base" "$root"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
as_player() {
  chroot --userspec=ann:ann "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/ann \
    LANG=C.UTF-8 "$@"
}

step "installing $(basename "$deb") with apt-get"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$deb")" \
  >"$work/apt.log" 2>&1 || fail "apt-get install: $(tail -20 "$work/apt.log")"
in_root dpkg -s marrowick | grep -q '^Status: install ok installed' || fail "not installed"
for f in /usr/bin/marrowick /usr/bin/marrowick-cli /usr/share/marrowick/Quindles/data/items.dat \
  /usr/share/applications/cz.orvaline.Marrowick.desktop \
  /usr/share/metainfo/cz.orvaline.Marrowick.metainfo.xml \
  /usr/share/icons/hicolor/48x48/apps/cz.orvaline.Marrowick.png; do
  [ -e "$root$f" ] || fail "$f is missing"
done
grep -q '^Exec=marrowick$' "$root/usr/share/applications/cz.orvaline.Marrowick.desktop" \
  || fail "the menu entry does not start marrowick"
! in_root ldd /usr/bin/marrowick /usr/bin/marrowick-cli | grep 'not found' \
  || fail "libraries are missing"

step "playing marrowick-cli as an ordinary user"
in_root useradd --create-home ann
printf '%s\n' 'turn off the alarm clock' 'get up' 'open the drawer' 'take it' '@save 1' \
  | as_player sh -c 'cd /tmp && marrowick-cli' >"$work/play.txt" 2>&1 \
  || fail "marrowick-cli: $(cat "$work/play.txt")"
cat "$work/play.txt"
grep -q 'Okay, I take the orange quindle' "$work/play.txt" || fail "no answer"
grep -q 'Game Saved Successfully!' "$work/play.txt" || fail "not saved"
saves=$root/home/ann/.local/share/marrowick
head -n1 "$saves/Quindles/saved/saved1.sav" | grep -vq '^<empty>' || fail "slot 1 is empty"

step "starting the desktop program (offscreen) for five seconds"
status=0
as_player env QT_QPA_PLATFORM=offscreen timeout 5 marrowick --windowed >"$work/gui.txt" 2>&1 \
  || status=$?
[ "$status" -eq 124 ] || fail "marrowick ended with $status: $(cat "$work/gui.txt")"

step "purging the package"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq marrowick >"$work/purge.log" 2>&1 \
  || fail "apt-get purge: $(cat "$work/purge.log")"
[ ! -e "$root/usr/share/marrowick" ] || fail "/usr/share/marrowick is left behind"
[ ! -e "$root/usr/bin/marrowick" ] || fail "/usr/bin/marrowick is left behind"
head -n1 "$saves/Quindles/saved/saved1.sav" | grep -vq '^<empty>' \
  || fail "the player's save went with the package"
step "the package installs, plays, starts and leaves the player's saves when purged"
