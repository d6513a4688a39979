#!/usr/bin/env bash
# Builds the Windows game: marrowick.exe (and the text programs) against the Qt that
# scripts/build-qt-windows.sh made, the DLLs they import (read with objdump, followed
# DLL by DLL) and Qt's plug-ins, the game's data with the dictionary and the licences,
# staged in marrowick-windows/; then the portable marrowick-windows.zip and the
# installer marrowick-setup.exe (NSIS). The dictionary comes from the Debian build
# (build/game/Dictionary, made by scripts/build.sh): it is the same on every system.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
start=$SECONDS
qt="${MARROWICK_QT_MINGW:-$HOME/.cache/marrowick/qt-mingw}"
qt_sources="${MARROWICK_QT_MINGW_WORK:-$HOME/.cache/marrowick/qt-mingw-build}/src"
jobs="${MARROWICK_JOBS:-$(nproc)}"
build=build-windows
stage=marrowick-windows
mingw=x86_64-w64-mingw32

if [ ! -f "$qt/.complete" ]; then
  echo "No Qt for Windows in $qt: run scripts/build-qt-windows.sh first." >&2
  exit 1
fi
if [ ! -d build/game/Dictionary ]; then
  echo "No dictionary in build/game/Dictionary: run scripts/build.sh first." >&2
  exit 1
fi
scripts/setup.sh
need=()
for p in nsis zip imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# The game's icon for the program, the installer and the Start menu.
mkdir -p "$build/icon"
for size in 16 24 32 48 64 256; do
  rsvg-convert --width $size --height $size --output "$build/icon/$size.png" src/shell/art/icon.svg
done
convert "$build/icon/"{16,24,32,48,64,256}.png "$build/icon/marrowick.ico"

# Programs beside their data: marrowick.exe in the folder, the game in marrowick\.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DMARROWICK_MINGW_STATIC=OFF \
  -DCMAKE_BUILD_TYPE=Release -DMARROWICK_TESTS=OFF -DMARROWICK_BENCHMARKS=OFF \
  -DMARROWICK_DICTIONARY=OFF -DCMAKE_INSTALL_BINDIR=. -DCMAKE_INSTALL_DATADIR=. \
  -DMARROWICK_WINDOWS_ICON="$repo/$build/icon/marrowick.ico"
cmake --build "$build" -j "$jobs"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage"
cp -r build/game/Dictionary "$stage/marrowick/"

# Qt's plug-ins are loaded while the program runs, so no import names them: the
# platform, the style, the picture formats and icons the screens use, and sound.
for plugin in platforms/qwindows styles/qwindowsvistastyle imageformats/qsvg \
  imageformats/qjpeg imageformats/qgif imageformats/qico iconengines/qsvgicon \
  multimedia/windowsmediaplugin; do
  if [ -f "$qt/plugins/$plugin.dll" ]; then
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin.dll" "$stage/$plugin.dll"
  fi
done

# Every DLL that a program or a DLL of the folder imports and that is not part of
# Windows: from Qt, then from the compiler's run-time.
gcc_dir="$(dirname "$($mingw-g++-posix -print-libgcc-file-name)")"
search=("$qt/bin" "$gcc_dir" "/usr/$mingw/lib" "/usr/$mingw/bin")
find_dll() {
  local d
  for d in "${search[@]}"; do
    if [ -f "$d/$1" ]; then
      echo "$d/$1"
      return
    fi
  done
}
changed=1
while ((changed)); do
  changed=0
  while read -r dll; do
    [ -f "$stage/$dll" ] && continue
    source="$(find_dll "$dll")"
    [ -n "$source" ] || continue # a Windows DLL
    cp "$source" "$stage/$dll"
    changed=1
  done < <(find "$stage" \( -name '*.exe' -o -name '*.dll' \) -print0 |
    xargs -0 -n1 $mingw-objdump -p | sed -n 's/^\s*DLL Name: //p' | sort -u)
done

# The licences: the game's (in marrowick\Licences) and Qt's, which is linked as DLLs.
mkdir -p "$stage/marrowick/Licences/Qt"
for f in "$qt_sources"/qt6-base-*/LICENSES/LGPL-3.0-only.txt \
  "$qt_sources"/qt6-base-*/LICENSES/GPL-3.0-only.txt; do
  [ -f "$f" ] && cp "$f" "$stage/marrowick/Licences/Qt/"
done

version="$(sed -n 's/^project(Marrowick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
rm -f marrowick-windows.zip marrowick-setup.exe
zip -qr marrowick-windows.zip "$stage"

# The uninstaller's list: every installed file, then every folder, deepest first.
files_nsh="$repo/$build/installed-files.nsh"
(
  cd "$stage"
  find . -type f | sed 's|^\./||; s|/|\\|g; s|^|  Delete "$INSTDIR\\|; s|$|"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|^|  RMDir "$INSTDIR\\|; s|$|"|'
) >"$files_nsh"
makensis -V2 -DSOURCE_DIR="$repo/$stage" -DFILES_NSH="$files_nsh" \
  -DICON="$repo/$build/icon/marrowick.ico" -DVERSION="$version" \
  -DOUTFILE="$repo/marrowick-setup.exe" packaging/windows/marrowick.nsi

echo "marrowick-windows.zip: $(du -h marrowick-windows.zip | cut -f1)," \
  "marrowick-setup.exe: $(du -h marrowick-setup.exe | cut -f1), in $((SECONDS - start)) s"
