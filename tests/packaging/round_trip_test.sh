#!/usr/bin/env bash
# Splits a file with the packaged filesplit-cli and joins the pieces back with it: the joined
# file must be the source byte for byte. Then once more with SHA256SUMS, which the program
# digests with the libcrypto it loads only then, and a piece changed behind its back.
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

"$cli" split --checksum --into "$work/out" "$work/source.bin" 100 KB >"$work/checked-split.log"
sums=$work/out/SplitFile2/SHA256SUMS
(cd "$work/out/SplitFile2" && sha256sum --quiet --ignore-missing -c SHA256SUMS) &&
  grep -qx "$(cd "$work" && sha256sum source.bin)" "$sums" ||
  { echo "FAIL: SHA256SUMS does not hold the digests of the pieces and the source"; cat "$sums"; exit 1; }
"$cli" join --output "$work/checked.bin" "$work/out/SplitFile2" >"$work/checked-join.log"
cmp "$work/source.bin" "$work/checked.bin"
printf 'X' | dd of="$work/out/SplitFile2/SplitFile.007" bs=1 seek=5 conv=notrunc status=none
if "$cli" join --output "$work/changed.bin" "$work/out/SplitFile2" >"$work/changed-join.log" 2>&1; then
  echo "FAIL: a changed piece was joined"; cat "$work/changed-join.log"; exit 1
fi
[ ! -e "$work/changed.bin" ] || { echo "FAIL: the join of a changed piece left its output"; exit 1; }
"$cli" --version
echo "split into $pieces pieces and joined back: the same bytes, checked against SHA256SUMS"
