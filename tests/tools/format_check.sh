#!/usr/bin/env bash
# Every C++ file of the tree is laid out as clang-format lays it out with the project's
# .clang-format, so that a change shows only what it changes.
#   format_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tests/support/real_client.sh
command -v clang-format >/dev/null ||
  { echo "SKIP: clang-format is not installed (scripts/install-dependencies.sh installs it)"; exit "$skip_code"; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files as clang-format lays them out"
