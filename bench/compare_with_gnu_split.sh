#!/usr/bin/env bash
# Whole-process figures of filesplit-cli beside the tools a user would run instead, each pair in
# alternating runs, as the ratio of the median wall times and the median of the pairs' ratios
# (below 1: filesplit-cli is faster):
#   - on the temporary folder's file system (ext4 here): a 1 GiB split against `cp` of the whole
#     file and against GNU split at the same piece size, one-byte pieces against GNU split, and a
#     join of 65,536 pieces against `cat` of them;
#   - on XFS with reflink and on btrfs, loop-mounted images made for the run (root only): a split
#     against GNU split and a join against `cat`, where the kernel shares extents instead of
#     copying bytes.
# Usage: bench/compare_with_gnu_split.sh [RUNS] (default 9). FILESPLIT_CLI names another build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}

source bench/side_by_side.sh
cli=$(cli_to_measure)

work=$(mktemp -d "${TMPDIR:-/tmp}/filesplit-bench-XXXXXX")
mounts=()
cleanup() {
  for mounted in "${mounts[@]}"; do umount "$mounted" 2>/dev/null || umount -l "$mounted"; done
  rm -rf "$work"
}
trap cleanup EXIT

# One folder of pieces of `size` bytes each from `source`, for the joins.
pieces_of() {
  local source=$1 size=$2 into=$3
  mkdir -p "$into" && (cd "$into" && "$cli" split "$source" "$size" Bytes >/dev/null)
  echo "$into/SplitFile1"
}

# cat of the first `count` pieces in `folder`, in join order, into joined in the output folder.
cat_pieces() { echo "cd '$1' && cat \$(seq -f 'SplitFile.%03g' $2) >'$out/joined'"; }

# The splits and joins on the file system that holds `place`; `against` says which tools.
run_on() {
  local place=$1 against=$2
  local source=$place/source
  out=$place/out
  echo "$(df -T "$place" | awk 'NR==2 {print $2}') at $place, 1 GiB source, $runs alternating runs each"
  head -c 1G /dev/urandom >"$source"
  for mib in 10 100; do
    compare "split, $mib MiB pieces" "'$cli' split '$source' $mib MB" \
      "split -b ${mib}M '$source' piece." "GNU split"
  done
  if [ "$against" = cp ]; then
    compare "split, one piece" "'$cli' split '$source' 1024 MB" "cp '$source' copy" "cp"
    head -c 100000 /dev/urandom >"$place/small"
    compare "split, 100,000 1-byte pieces" "'$cli' split '$place/small' 1 Bytes" \
      "split -b 1 -a 5 '$place/small' piece." "GNU split"
    local many
    head -c $((65536 * 16)) /dev/urandom >"$place/mid"
    many=$(pieces_of "$place/mid" 16 "$place/many")
    compare "join, 65,536 pieces" "'$cli' join --output joined '$many'" \
      "$(cat_pieces "$many" 65536)" "cat"
  else
    local big
    big=$(pieces_of "$source" $((100 << 20)) "$place/big")
    compare "join, 100 MiB pieces" "'$cli' join --output joined '$big'" \
      "$(cat_pieces "$big" 11)" "cat"
  fi
  rm -rf "$place"/*
}

echo "filesplit-cli $cli on $(nproc) cores"
run_on "$work" cp

# The copy-on-write file systems, where the kernel can share the source's extents.
reflink_skip=""
[ "$(id -u)" -eq 0 ] || reflink_skip="loop-mounting needs root"
command -v mkfs.xfs >/dev/null && command -v mkfs.btrfs >/dev/null ||
  reflink_skip=${reflink_skip:-"mkfs.xfs or mkfs.btrfs is missing (xfsprogs, btrfs-progs)"}
if [ -n "$reflink_skip" ]; then
  echo "XFS and btrfs skipped: $reflink_skip"
  exit 0
fi
for kind in xfs btrfs; do
  image=$work/$kind.img
  truncate -s 6G "$image"
  if [ "$kind" = xfs ]; then mkfs.xfs -q -m reflink=1 "$image"; else mkfs.btrfs -q "$image" >/dev/null; fi
  mkdir "$work/$kind"
  mount -o loop "$image" "$work/$kind"
  mounts+=("$work/$kind")
  run_on "$work/$kind" cat
  umount "$work/$kind"
  mounts=()
  rm -f "$image"
done
