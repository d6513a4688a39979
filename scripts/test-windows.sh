#!/usr/bin/env bash
# Cross-builds the engine, the text front ends and their tests for Windows (MinGW-w64,
# build-mingw/) and runs the tests under Wine, the walkthroughs played by
# marrowick-cli.exe. Wine keeps its Windows folders in build-mingw/wineprefix.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
jobs="${MARROWICK_JOBS:-$(nproc)}"

cmake -S . -B build-mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWICK_SHELL=OFF -DMARROWICK_BENCHMARKS=OFF \
  -DMARROWICK_DICTIONARY=OFF >/dev/null

export WINEPREFIX="$PWD/build-mingw/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One Wine server for the whole run, and Wine's own services started now with their
# output going nowhere: started by a test, they would hold its output open and CTest
# would wait for them.
# The server keeps its socket under the prefix, which must exist before it starts;
# Wine fills an empty prefix on its first start.
mkdir -p "$WINEPREFIX"
wineserver -p 120
trap 'wineserver -k 2>/dev/null || true' EXIT
wine cmd /c exit >/dev/null 2>&1 </dev/null

cmake --build build-mingw -j "$jobs"
# Wine now and then fails to start a test program at all (no output, gone within a
# tenth of a second); a failing test is run once more, so a real fault still fails.
ctest --test-dir build-mingw --output-on-failure -j "$jobs" --repeat until-pass:2
echo "Windows build and tests under Wine: $((SECONDS - start)) s"
