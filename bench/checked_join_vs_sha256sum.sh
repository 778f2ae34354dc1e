#!/usr/bin/env bash
# A join checked against SHA256SUMS beside what a person would run instead: `sha256sum -c` of
# the pieces followed by `cat` of them in order, in alternating runs, on 2 GiB in 64 MiB pieces
# and on 4 GiB in 100 MB pieces. Prints the median wall times, their ratio and the peaks.
# Usage: bench/checked_join_vs_sha256sum.sh [RUNS] (default 5). FILESPLIT_CLI names another build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

source bench/side_by_side.sh
cli=$(cli_to_measure)
work=$(mktemp -d "${TMPDIR:-/tmp}/filesplit-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
out=$work/out

echo "$(nproc) cores, $(df -T "$work" | awk 'NR==2 {print $2}') file system, $runs rounds"
for size in "2048 64 MB" "4096 100000000 Bytes"; do
  read -r mib piece unit <<<"$size"
  rm -rf "$work/pieces" && mkdir "$work/pieces"
  head -c $((mib << 20)) /dev/urandom >"$work/pieces/source.bin"
  (cd "$work/pieces" && "$cli" split --checksum source.bin "$piece" "$unit" >/dev/null)
  rm "$work/pieces/source.bin"
  pieces=$work/pieces/SplitFile1
  compare "$mib MiB in $piece $unit pieces" \
    "'$cli' join --output joined.bin '$pieces'" \
    "(cd '$pieces' && grep -v source.bin SHA256SUMS | sha256sum -c --quiet -) &&
     cat \$(ls '$pieces'/SplitFile.* | sort -V) >joined.bin" \
    "sha256sum -c + cat"
done
