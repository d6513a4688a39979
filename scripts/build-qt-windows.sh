#!/usr/bin/env bash
# Builds Qt 6.4.2 for Windows (MinGW-w64, 64-bit) from Debian's own source packages:
# qtbase, qtsvg, qtimageformats and qtmultimedia, with only what the game uses, and
# the host tools (moc, rcc, uic) of Debian's Qt. The result goes to
# ~/.cache/marrowick/qt-mingw (MARROWICK_QT_MINGW) and is reused when it is complete.
# It takes hours on a small machine; it prints how long it took.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
start=$SECONDS
prefix="${MARROWICK_QT_MINGW:-$HOME/.cache/marrowick/qt-mingw}"
work="${MARROWICK_QT_MINGW_WORK:-$HOME/.cache/marrowick/qt-mingw-build}"
jobs="${MARROWICK_JOBS:-$(nproc)}"

if [ -f "$prefix/.complete" ]; then
  echo "Qt for MinGW is ready in $prefix"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
"$repo/scripts/setup.sh"
# apt-get source needs a deb-src entry; Debian 12 ships none.
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" \
    "Suites: bookworm bookworm-updates" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    $SUDO tee /etc/apt/sources.list.d/marrowick-deb-src.sources >/dev/null
  $SUDO apt-get update -qq
fi

# Each source package is fetched and unpacked when its module is built, so a module
# that cannot be fetched stops the run after the ones before it are done.
mkdir -p "$work/src"
source_of() {
  if [ ! -f "$work/src/$1.unpacked" ] && (cd "$work/src" && apt-get source -qq "$1" >&2); then
    touch "$work/src/$1.unpacked"
  fi
  find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1
}

# Debian's Qt serves as the host: its tools run here while the libraries are built for
# Windows.
host=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF)

build_module() { # name, source folder, extra arguments...
  local name=$1 source=$2
  shift 2
  if [ ! -f "$work/$name.installed" ]; then
    [ -d "$source" ] || { echo "no sources for $name" >&2; exit 1; }
    echo "== $name ($((SECONDS - start)) s so far)"
    cmake -S "$source" -B "$work/build-$name" "${common[@]}" "${host[@]}" "$@"
    cmake --build "$work/build-$name" -j "$jobs"
    cmake --install "$work/build-$name"
    touch "$work/$name.installed"
  fi
}

# The raster engine draws the game; no SQL, OpenGL, D-Bus, printing or network
# security; Qt's own copies of zlib, libpng, libjpeg, FreeType, HarfBuzz and PCRE2.
build_module qtbase "$(source_of qt6-base)" \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DMARROWICK_MINGW_STATIC=OFF \
  -DBUILD_SHARED_LIBS=ON -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_openssl=OFF -DFEATURE_vulkan=OFF -DFEATURE_sql_sqlite=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF
qt_toolchain=(-DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake")
build_module qtsvg "$(source_of qt6-svg)" "${qt_toolchain[@]}"
build_module qtimageformats "$(source_of qt6-imageformats)" "${qt_toolchain[@]}"
# Sound through Windows Media Foundation; no camera, no screen capture, no FFmpeg.
build_module qtmultimedia "$(source_of qt6-multimedia)" "${qt_toolchain[@]}" \
  -DFEATURE_ffmpeg=OFF -DFEATURE_spatialaudio=OFF -DFEATURE_spatialaudio_quick3d=OFF

touch "$prefix/.complete"
echo "Qt for MinGW built into $prefix in $((SECONDS - start)) s"
