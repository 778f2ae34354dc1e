#!/usr/bin/env bash
# Installs what is missing, builds Varnek Filesplit and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFILESPLIT_TESTS=OFF
cmake --build build/release
exec build/release/app/filesplit
