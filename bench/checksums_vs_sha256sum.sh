#!/usr/bin/env bash
# The checksums beside what a person would run instead, in alternating runs, on 2 GiB in 64 MiB
# pieces and on 4 GiB in 100 MB pieces: `split --checksum` beside `split` followed by
# `sha256sum` of the pieces, and a join checked against SHA256SUMS beside `sha256sum -c` of the
# pieces followed by `cat` of them in order. Prints the median wall times, their ratio, the
# median of the pairs' ratios and the peaks.
# Usage: bench/checksums_vs_sha256sum.sh [RUNS] (default 5). FILESPLIT_CLI names another build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

source bench/side_by_side.sh
cli=$(cli_to_measure)
make_work_folder

echo "$(nproc) cores, $(df -T "$work" | awk 'NR==2 {print $2}') file system, $runs rounds"
for size in "2048 64 MB" "4096 100000000 Bytes"; do
  read -r mib piece unit <<<"$size"
  source=$work/source.bin
  head -c $((mib << 20)) /dev/urandom >"$source"
  compare "split $mib MiB, $piece $unit" \
    "'$cli' split --checksum '$source' $piece $unit" \
    "'$cli' split '$source' $piece $unit && (cd SplitFile1 && sha256sum SplitFile.* >sums)" \
    "split + sha256sum"

  rm -rf "$work/pieces" && mkdir "$work/pieces"
  (cd "$work/pieces" && "$cli" split --checksum "$source" "$piece" "$unit" >/dev/null)
  rm "$source"
  pieces=$work/pieces/SplitFile1
  compare "join $mib MiB, $piece $unit" \
    "'$cli' join --output joined.bin '$pieces'" \
    "(cd '$pieces' && grep -v source.bin SHA256SUMS | sha256sum -c --quiet -) &&
     cat \$(ls '$pieces'/SplitFile.* | sort -V) >joined.bin" \
    "sha256sum -c + cat"
done
