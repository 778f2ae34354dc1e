#!/usr/bin/env bash
# A split of a sparse file beside `cp --sparse=never` of it, in alternating runs, as the ratio of
# the median wall times and the median of the pairs' ratios (below 1: filesplit-cli is faster).
# The source holds 64 MiB of data at the start of every 512 MiB and holes between; the split asks
# the file system where the data is and leaves the holes as holes in the pieces, which are checked
# with cmp against the source's slices after the runs, and their allocated size told.
# Usage: bench/sparse_split_vs_cp.sh [RUNS] [SOURCE-GiB] [PIECE-GiB] (default 7, 20 and 4).
# FILESPLIT_CLI names another build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
gib=${2:-20}
piece_gib=${3:-4}

source bench/side_by_side.sh
cli=$(cli_to_measure)

make_work_folder

source=$work/source
truncate -s "${gib}G" "$source"
for ((at = 0; at < gib * 1024; at += 512)); do
  head -c 64M /dev/urandom | dd of="$source" bs=1M seek="$at" conv=notrunc status=none
done
echo "filesplit-cli $cli, $(df -T "$work" | awk 'NR==2 {print $2}') at $work," \
  "$gib GiB source with $(du -h "$source" | cut -f1) of data, $piece_gib GiB pieces, $runs alternating runs each"
compare "split of a sparse file" "'$cli' split '$source' $((piece_gib * 1024)) MB" \
  "cp --sparse=never '$source' copy" "cp"

# The pieces of one more run, byte for byte the source's slices.
rm -rf "$out" && mkdir "$out"
(cd "$out" && "$cli" split "$source" $((piece_gib * 1024)) MB >/dev/null)
for piece in "$out"/SplitFile1/SplitFile.*; do
  n=$((10#${piece##*.}))
  cmp <(dd if="$source" bs=1G skip=$(((n - 1) * piece_gib)) count="$piece_gib" status=none) "$piece"
done
echo "  pieces equal to the source's slices; $(du -sh "$out/SplitFile1" | cut -f1) allocated for" \
  "$(du -sh --apparent-size "$out/SplitFile1" | cut -f1)"
