#!/usr/bin/env bash
# Installs what building, running and testing Marrowick needs on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libreadline-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  qt6-multimedia-dev libqt6multimedia6
  fonts-liberation fonts-dejavu-core xvfb xauth python3
  librsvg2-bin desktop-file-utils appstream dpkg-dev debootstrap
  dict-freedict-eng-ces dict-freedict-ces-eng wordnet-base espeak-ng hunspell-cs
  festival festvox-us-slt-hts sox fonts-noto-color-emoji unicode-cldr-core python3-pil
  clang libclang-rt-14-dev
)

# The Windows build of the engine and the text front ends, and Wine to test it: only
# the 64-bit compiler with POSIX threads, and none of Wine's recommended extras (fonts,
# printing, scanners, sound), which console programs do not use.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)

missing=()
missing_windows=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
for p in "${windows_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    missing_windows+=("$p")
done
if ((${#missing[@]} + ${#missing_windows[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  if ((${#missing[@]})); then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
  fi
  if ((${#missing_windows[@]})); then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
      "${missing_windows[@]}"
  fi
fi
