#!/usr/bin/env bash
# What it costs that a split's pieces are on the disk before its JoinFile.bat is: a split of a
# 4 GiB file into 100 MB pieces on ext4, in alternating runs, beside `cp` of the whole file
# followed by `sync --data` of the copy (the same bytes, as durable), and beside plain `cp`,
# which leaves them in the page cache. Prints the median wall times, their ratio and the median
# of the pairs' ratios.
# Usage: bench/durable_split_vs_cp.sh [RUNS] (default 5). FILESPLIT_CLI names another build.
# The temporary folder must be on ext4, or the script must run as root to loop-mount one.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

source bench/side_by_side.sh
cli=$(cli_to_measure)

work=$(mktemp -d "${TMPDIR:-/tmp}/filesplit-bench-XXXXXX")
mounted=""
cleanup() {
  [ -z "$mounted" ] || umount "$mounted" 2>/dev/null || umount -l "$mounted"
  rm -rf "$work"
}
trap cleanup EXIT

place=$work
if [ "$(df -T "$work" | awk 'NR==2 {print $2}')" != ext4 ]; then
  [ "$(id -u)" -eq 0 ] || { echo "the temporary folder is not on ext4, and mounting one needs root"; exit 1; }
  truncate -s 10G "$work/ext4.img"
  mkfs.ext4 -q "$work/ext4.img"
  mkdir "$work/ext4"
  mount -o loop "$work/ext4.img" "$work/ext4"
  mounted=$work/ext4
  place=$work/ext4
fi

source=$place/source
out=$place/out
echo "filesplit-cli $cli, ext4 at $place, 4 GiB source, 100 MB pieces, $runs alternating runs each"
head -c 4G /dev/urandom >"$source"
compare "split, 100 MB pieces" "'$cli' split '$source' 100 MB" \
  "cp '$source' copy && sync --data copy" "cp + sync"
compare "split, 100 MB pieces" "'$cli' split '$source' 100 MB" "cp '$source' copy" "cp"
