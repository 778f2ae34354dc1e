#!/usr/bin/env bash
# Stops the Wine server of the shared prefix and removes the prefix (most of a gigabyte); the
# next test run makes a new one.
#   remove_prefix.sh STATE_FOLDER
set -euo pipefail
source "$(dirname "$0")/wine_env.sh" "$1"
if command -v wineserver >/dev/null && [ -d "$WINEPREFIX" ]; then
  wineserver -k 2>/dev/null || true
  wineserver -w
fi
rm -rf "$WINEPREFIX" "$state/ready"
