#!/usr/bin/env bash
# Start-up of the program to its main window mapped, beside an empty Qt window of the same size,
# under Xvfb, in alternating rounds; prints the medians and the program's over the empty
# window's. The timer (build/release/bench/window_map_timer) starts each and watches the X
# server for its first window mapped, then ends it.
# Usage: bench/startup_vs_empty_window.sh [ROUNDS] (default 21). Uses build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}

timer=$PWD/build/release/bench/window_map_timer
empty=$PWD/build/release/bench/empty_window
program=$PWD/build/release/app/filesplit
for needed in "$timer" "$empty" "$program"; do
  [ -x "$needed" ] || { echo "build build/release with FILESPLIT_BENCH=ON first: $needed is missing"; exit 1; }
done

source tests/support/x_server.sh
# A desktop session's runtime folder is a tmpfs; the one-instance lock in it then costs no disk
# write, as it would in the temporary folder on a busy disk.
runtime=$(mktemp -d /dev/shm/filesplit-runtime-XXXXXX)
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
trap 'cleanup; rm -rf "$runtime"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ours=() theirs=()
for ((round = 0; round < rounds; round++)); do
  ours+=("$("$timer" "$program")")
  theirs+=("$("$timer" "$empty")")
done
o=$(printf '%s\n' "${ours[@]}" | median)
t=$(printf '%s\n' "${theirs[@]}" | median)
echo "$(nproc) cores, $rounds alternating rounds: main window mapped after $o ms," \
  "an empty window after $t ms, ratio $(awk -v o="$o" -v t="$t" 'BEGIN { printf "%.2f", o / t }')"
