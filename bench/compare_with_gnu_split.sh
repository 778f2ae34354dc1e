#!/usr/bin/env bash
# Splits a 1 GiB file with filesplit-cli and with GNU split -b at the same piece sizes, in
# alternating runs, and prints the median wall time of each, their ratio and each one's peak
# memory. Usage: bench/compare_with_gnu_split.sh [RUNS] (default 9).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}

cli=build/release/cli/filesplit-cli
if [ ! -x "$cli" ]; then
  bash scripts/install-dependencies.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFILESPLIT_TESTS=OFF >/dev/null
  cmake --build build/release >/dev/null
fi
cli=$PWD/$cli

work=$(mktemp -d "${TMPDIR:-/tmp}/filesplit-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
head -c 1G /dev/urandom > "$work/source"
mkdir "$work/out"

# Runs one command under /usr/bin/time in the output folder; prints "seconds peak-KiB".
measure() {
  rm -rf "$work/out" && mkdir "$work/out" && sync
  local start end
  start=$(date +%s%N)
  (cd "$work/out" && /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null)
  end=$(date +%s%N)
  local peak
  peak=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/time.txt")
  echo "$(( (end - start) / 1000000 )) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "1 GiB source, $runs alternating runs each, $(nproc) cores, $(df -T "$work" | awk 'NR==2 {print $2}') file system"
for mib in 10 100; do
  ours_ms=() ours_kib=() gnu_ms=() gnu_kib=()
  for ((i = 0; i < runs; i++)); do
    read -r ms kib < <(measure "$cli" split "$work/source" "$mib" MB)
    ours_ms+=("$ms") ours_kib+=("$kib")
    read -r ms kib < <(measure split -b "${mib}M" "$work/source" piece.)
    gnu_ms+=("$ms") gnu_kib+=("$kib")
  done
  ours=$(printf '%s\n' "${ours_ms[@]}" | median)
  gnu=$(printf '%s\n' "${gnu_ms[@]}" | median)
  ours_peak=$(printf '%s\n' "${ours_kib[@]}" | sort -n | tail -1)
  gnu_peak=$(printf '%s\n' "${gnu_kib[@]}" | sort -n | tail -1)
  awk -v mib="$mib" -v o="$ours" -v g="$gnu" -v op="$ours_peak" -v gp="$gnu_peak" 'BEGIN {
    printf "%3d MiB pieces: filesplit-cli %6.0f ms, GNU split %6.0f ms, ratio %.2f; peak memory %.1f MiB and %.1f MiB\n",
           mib, o, g, o / g, op / 1024, gp / 1024 }'
done
