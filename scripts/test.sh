#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the engine, the text
# front ends and their tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), built for Windows and run under Wine (build-mingw/), and every fuzz
# target briefly (build-fuzz/, MARROWICK_FUZZ_SECONDS each, 30 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWICK_SANITIZE=ON \
  -DMARROWICK_SHELL=OFF -DMARROWICK_BENCHMARKS=OFF -DMARROWICK_DICTIONARY=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

scripts/test-windows.sh

scripts/fuzz.sh --seconds "${MARROWICK_FUZZ_SECONDS:-30}"
