#!/usr/bin/env bash
# Tries the Windows installer (scripts/build-windows.sh) as a player would, under Wine
# on a virtual display: a silent installation, the Start-menu entry, the game started
# from the installed folder, a few turns, a save to slot 1 and a load from it, the
# dictionary on a word with its Czech translation and transcription, a word added to
# the vocabulary lesson, and the lesson file in the player's folder. Screenshots of
# each step go to build-windows/check/ to be looked at; then the uninstaller runs and
# the player's folder must still be there.
#   scripts/check-windows.sh [DISPLAY]     (":95" when not given)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
display="${1:-:95}"
out="$repo/build-windows/check"
installer="$repo/marrowick-setup.exe"
[ -f "$installer" ] || { echo "No $installer: run scripts/build-windows.sh first." >&2; exit 1; }
need=()
for p in xvfb xdotool imagemagick wine wine64; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi

rm -rf "$out"
mkdir -p "$out"
export WINEPREFIX="$out/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY="$display"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
sleep 2
wineboot -i >/dev/null 2>&1

fail() { echo "check-windows: $*" >&2; exit 1; }
shot() { import -window root "$out/$1.png"; echo "screenshot $out/$1.png"; }
type_line() { xdotool type --delay 60 "$1"; xdotool key Return; sleep 2; }
windows_path() { winepath -u "$1" 2>/dev/null; }

# The silent installation, into the usual folder.
wine "$installer" /S
install_dir="$(windows_path 'C:\Program Files\Marrowick')"
[ -f "$install_dir/marrowick.exe" ] || fail "marrowick.exe was not installed"
[ -f "$install_dir/Uninstall.exe" ] || fail "no uninstaller"
start_menu="$(windows_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Marrowick')"
[ -f "$start_menu/Marrowick.lnk" ] || fail "no Start-menu entry"
appdata="$(windows_path "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")"
player="$appdata/Marrowick"

# The game, started as the Start menu starts it.
(cd "$install_dir" && wine marrowick.exe --windowed >"$out/marrowick.log" 2>&1) &
game=$!
sleep 20
shot 1-started
[ -d "$player/Quindles" ] || fail "the player's folder $player was not made"

# A new game (the opening story, then the game screen) and a few turns.
xdotool key Return
sleep 3
shot 2-story
xdotool key Return
sleep 3
for command in "look" "take the lamp" "go north" "inventory"; do type_line "$command"; done
shot 3-turns

# Saved to slot 1 and loaded again.
xdotool key F9; sleep 2; xdotool key 1; sleep 1; xdotool key Return; sleep 2
shot 4-saved
[ -s "$player/Quindles/saved/saved1.sav" ] || fail "slot 1 was not written"
type_line "go south"
xdotool key F10; sleep 2; xdotool key 1; sleep 1; xdotool key Return; sleep 3
shot 5-loaded

# The dictionary on a word, then the word added to the lesson.
xdotool key F12; sleep 3
type_line "house"
shot 6-dictionary
xdotool key alt+a; sleep 2
shot 7-added
xdotool key Escape; sleep 1
ls "$player/Lexorium/Lessons/"*.txt >/dev/null 2>&1 || fail "no lesson file in $player/Lexorium/Lessons"

kill "$game" 2>/dev/null || true
game=""
wineserver -w 2>/dev/null || true

# Uninstalled: the program is gone, the player's folder stays.
wine "$install_dir/Uninstall.exe" /S _?="$(wine winepath -w "$install_dir" 2>/dev/null | tr -d '\r')"
[ ! -f "$install_dir/marrowick.exe" ] || fail "the uninstaller left marrowick.exe"
[ -s "$player/Quindles/saved/saved1.sav" ] || fail "the uninstaller removed the player's saves"
echo "check-windows: installed, played, saved, loaded, looked up, lesson written, uninstalled;" \
  "look at the screenshots in $out"
