#!/usr/bin/env bash
# Splits the same file from the real main window (under Xvfb) and with filesplit-cli, in
# alternating rounds, at 1,024 pieces of 1 MiB and at 10,000 and 100,000 one-byte pieces, and
# prints per case the median wall time of each, the window's time over the command line's, and
# the window's rate over the last tenth of the pieces against the first tenth.
#   bench/window_vs_cli.sh [ROUNDS [CASE ...]]   ROUNDS default 5; CASE one of 1024 10000 100000
# The window's time runs from the click on the split button to the run's end; the command line's
# is its whole process. Uses build/release (cmake -DCMAKE_BUILD_TYPE=Release).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
shift || true
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(1024 10000 100000)

cli=$PWD/build/release/cli/filesplit-cli
timing=$PWD/build/release/bench/window_split_timing
for program in "$cli" "$timing"; do
  [ -x "$program" ] || { echo "build build/release first: $program is missing"; exit 1; }
done

source tests/support/x_server.sh

echo "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
  "$(df -T "$work" | awk 'NR==2 {print $2}') file system, $rounds rounds"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for pieces in "${cases[@]}"; do
  if [ "$pieces" = 1024 ]; then
    head -c 1G /dev/urandom >"$work/source"
    size=1 unit_index=2 unit=MB
  else
    head -c "$pieces" /dev/urandom >"$work/source"
    size=1 unit_index=0 unit=Bytes
  fi
  cli_s=() window_s=() first=() last=() heap=()
  for ((round = 0; round < rounds; round++)); do
    rm -rf "$work/out" && mkdir "$work/out" && sync
    start=$(date +%s%N)
    "$cli" split --into "$work/out" "$work/source" "$size" "$unit" >/dev/null
    end=$(date +%s%N)
    cli_s+=("$(awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }')")
    rm -rf "$work/out" && sync
    line=$("$timing" "$work/source" "$size" "$unit_index" 2>"$work/timing.log") ||
      { echo "the window's run failed:"; cat "$work/timing.log"; exit 1; }
    [[ $line == *"pieces=$pieces "* ]] || { echo "unexpected: $line"; exit 1; }
    for figure in $line; do
      case $figure in
        window_s=*) window_s+=("${figure#*=}") ;;
        first10_rate=*) first+=("${figure#*=}") ;;
        last10_rate=*) last+=("${figure#*=}") ;;
        log_heap_mib=*) heap+=("${figure#*=}") ;;
      esac
    done
  done
  c=$(printf '%s\n' "${cli_s[@]}" | median)
  w=$(printf '%s\n' "${window_s[@]}" | median)
  f=$(printf '%s\n' "${first[@]}" | median)
  l=$(printf '%s\n' "${last[@]}" | median)
  h=$(printf '%s\n' "${heap[@]}" | median)
  awk -v n="$pieces" -v c="$c" -v w="$w" -v f="$f" -v l="$l" -v h="$h" 'BEGIN {
    printf "%6d pieces: command line %7.3f s, window %7.3f s, ratio %5.2f x; window rate first 10%% %7.0f/s, last 10%% %7.0f/s (%.2f); log heap %.1f MiB\n",
           n, c, w, w / c, f, l, l / f, h }'
done
