# Shell functions for timing filesplit-cli beside another tool, sourced by the benchmarks. They
# use $work (a scratch folder), $out (the output folder of a run) and $runs (rounds per pair).

# A scratch folder for the runs, $work, taken away when the script ends, and $out in it.
make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/filesplit-bench-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  out=$work/out
}

# The filesplit-cli to measure: FILESPLIT_CLI, or the release build, made first when missing.
cli_to_measure() {
  local cli=${FILESPLIT_CLI:-build/release/cli/filesplit-cli}
  if [ ! -x "$cli" ]; then
    bash scripts/install-dependencies.sh >&2
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFILESPLIT_TESTS=OFF >/dev/null
    cmake --build build/release >/dev/null
  fi
  realpath "$cli"
}

# Runs one shell command in a fresh output folder $out under /usr/bin/time; prints
# "milliseconds peak-KiB".
measure() {
  rm -rf "$out" && mkdir "$out" && sync
  local start end peak
  start=$(date +%s%N)
  (cd "$out" && /usr/bin/time -v -o "$work/time.txt" bash -c "$1" >/dev/null)
  end=$(date +%s%N)
  peak=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/time.txt")
  echo "$(((end - start) / 1000000)) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# compare LABEL OURS THEIRS THEIR-NAME: both commands in turn, then one line of medians, the
# ratio and the peaks.
compare() {
  local label=$1 ours=$2 theirs=$3 name=$4 i ms kib
  local ours_ms=() ours_kib=() their_ms=() their_kib=()
  for ((i = 0; i < runs; i++)); do
    read -r ms kib < <(measure "$ours")
    ours_ms+=("$ms") ours_kib+=("$kib")
    read -r ms kib < <(measure "$theirs")
    their_ms+=("$ms") their_kib+=("$kib")
  done
  awk -v label="$label" -v name="$name" \
    -v o="$(printf '%s\n' "${ours_ms[@]}" | median)" \
    -v t="$(printf '%s\n' "${their_ms[@]}" | median)" \
    -v op="$(printf '%s\n' "${ours_kib[@]}" | sort -n | tail -1)" \
    -v tp="$(printf '%s\n' "${their_kib[@]}" | sort -n | tail -1)" 'BEGIN {
    printf "  %-28s filesplit-cli %7.0f ms, %-9s %7.0f ms, ratio %5.2f; peak %5.1f and %5.1f MiB\n",
           label, o, name, t, (t > 0 ? o / t : 0), op / 1024, tp / 1024 }'
}
