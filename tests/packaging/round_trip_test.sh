#!/usr/bin/env bash
# Splits a file with the packaged filesplit-cli and joins the pieces back with it: the joined
# file must be the source byte for byte.
#   round_trip_test.sh ROOT
set -euo pipefail
cli=$1/usr/bin/filesplit-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A last piece shorter than the others, and bytes of every value.
head -c 1234567 /dev/urandom >"$work/source.bin"
mkdir "$work/out"
"$cli" split --into "$work/out" "$work/source.bin" 100 KB >"$work/split.log"
"$cli" join --output "$work/joined.bin" "$work/out/SplitFile1" >"$work/join.log"
cmp "$work/source.bin" "$work/joined.bin"
pieces=$(find "$work/out/SplitFile1" -name 'SplitFile.*' | wc -l)
[ "$pieces" -eq 13 ] || { echo "FAIL: $pieces pieces of 100 KB, not 13"; cat "$work/split.log"; exit 1; }
"$cli" --version
echo "split into $pieces pieces and joined back: the same bytes"
