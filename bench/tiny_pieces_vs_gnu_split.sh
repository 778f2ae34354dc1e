#!/usr/bin/env bash
# What each piece costs: one-byte pieces of a file of 1,000, 10,000 and 100,000 bytes (and
# 1,000,000 with ALL as the second argument), split by filesplit-cli and by GNU split, in
# alternating runs, as the ratio of the median wall times and the median of the pairs' ratios
# (below 1: filesplit-cli is faster).
# filesplit-cli's run includes putting every piece on the disk before JoinFile.bat gets its name;
# GNU split leaves its pieces in the page cache.
# Usage: bench/tiny_pieces_vs_gnu_split.sh [RUNS] [ALL] (default 9). FILESPLIT_CLI names another
# build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
counts=(1000 10000 100000)
[ "${2:-}" != ALL ] || counts+=(1000000)

source bench/side_by_side.sh
cli=$(cli_to_measure)

make_work_folder

echo "filesplit-cli $cli, $(df -T "$work" | awk 'NR==2 {print $2}') at $work, $runs alternating runs each"
for count in "${counts[@]}"; do
  head -c "$count" /dev/urandom >"$work/source"
  compare "$count 1-byte pieces" "'$cli' split '$work/source' 1 Bytes" \
    "split -b 1 -a 6 '$work/source' piece." "GNU split"
done
