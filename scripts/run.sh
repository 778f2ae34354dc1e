#!/usr/bin/env bash
# Installs what is missing, builds Varnek Filesplit and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFILESPLIT_TESTS=OFF \
  -DFILESPLIT_BENCH=OFF
cmake --build build/release
# Built either way; without a display there is nothing to start the window on.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "run.sh: there is no display to open (DISPLAY and WAYLAND_DISPLAY are not set);" \
    "build/release/cli/filesplit-cli does the same job on the command line" >&2
  exit 1
fi
exec build/release/app/filesplit
