#!/usr/bin/env bash
# Installs a build into a temporary prefix and plays the installed text version as a
# player would: from an unrelated folder, with its own data folder (XDG_DATA_HOME) in
# a temporary place. The saves must land in the player's folder and the installed data
# must come out byte for byte as it went in.
#   scripts/check-install.sh [BUILD_DIR]        (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
data=$prefix/share/marrowick
[ -x "$prefix/bin/marrowick-cli" ] || fail "marrowick-cli is not installed in bin/"
[ -f "$data/Quindles/data/items.dat" ] || fail "the game data is not in share/marrowick"
# The dictionary's word files are under GPL 2, the programs under GPL 3: both texts and
# the notice that says which is which go with the data.
for f in Licences/GPL-3.txt Licences/GPL-2.txt Licences/WordNet.txt Licences/NOTICE.txt; do
  [ -f "$data/$f" ] || fail "$f is not installed with the data"
done
if grep -q '^MARROWICK_SHELL:BOOL=ON' "$build/CMakeCache.txt"; then
  for f in bin/marrowick share/applications/cz.orvaline.Marrowick.desktop \
    share/metainfo/cz.orvaline.Marrowick.metainfo.xml \
    share/icons/hicolor/48x48/apps/cz.orvaline.Marrowick.png \
    share/icons/hicolor/scalable/apps/cz.orvaline.Marrowick.svg; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
  done
fi
for f in Quindles/data/log.txt Quindles/data/quicksave.dat Lexorium .staged; do
  [ ! -e "$data/$f" ] || fail "the shared data holds $f, which only playing writes"
done
head -n1 "$data/Quindles/saved/saved1.sav" | grep -q '^<empty>' || fail "slot 1 does not ship empty"

sums() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before=$(sums)
# Nobody may write into the shared data, as on a real installation.
chmod -R a-w "$data"

export XDG_DATA_HOME=$work/xdg
player=$XDG_DATA_HOME/marrowick
mkdir "$work/elsewhere"
cd "$work/elsewhere"
printf '%s\n' 'turn off the alarm clock' 'get up' 'open the drawer' 'take it' '@save 2' \
  | "$prefix/bin/marrowick-cli" > first.txt 2> first.err || fail "the first game failed: $(cat first.err)"
grep -q 'Okay, I take the orange quindle' first.txt || fail "the game did not answer: $(cat first.txt)"
grep -q 'Game Saved Successfully!' first.txt || fail "the game was not saved: $(cat first.txt)"

head -n1 "$player/Quindles/saved/saved2.sav" | grep -vq '^<empty>' || fail "slot 2 is still empty"
head -n1 "$player/Quindles/saved/saved1.sav" | grep -q '^<empty>' || fail "slot 1 is not empty"
grep -q 'take it' "$player/Quindles/data/log.txt" || fail "the log is not in the player's folder"
[ -f "$player/Quindles/data/quicksave.dat" ] || fail "the quick save is not in the player's folder"
[ -f "$player/Quindles/data/ini.dat" ] || fail "ini.dat is not in the player's folder"
[ -d "$player/Lexorium/Lessons" ] || fail "the lessons folder is missing"
[ "$(ls -A)" = "$(printf 'first.err\nfirst.txt')" ] || fail "the game wrote into the working folder: $(ls -A)"

# A second start finds the saved game.
printf '%s\n' 'inventory' | "$prefix/bin/marrowick-cli" --load 2 > second.txt 2> second.err \
  || fail "the second game failed: $(cat second.err)"
grep -q 'orange quindle' second.txt || fail "the saved game did not come back: $(cat second.txt)"

chmod -R u+w "$data"
[ "$before" = "$(sums)" ] || fail "the shared data changed"
echo "check-install: the installed game plays and keeps its files in the player's folder"
