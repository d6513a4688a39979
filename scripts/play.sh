#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in the staged game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
root=$PWD
cd build/game
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$root/build/src/app/marrowick" ]; then
  exec "$root/build/src/app/marrowick" "$@"
fi
echo "No display found: starting the text version of Marrowick instead." >&2
exec "$root/build/src/app/marrowick-cli" "$@"
