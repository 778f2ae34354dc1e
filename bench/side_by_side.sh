# Shell functions for timing filesplit-cli beside another tool, sourced by the benchmarks. They
# use $work (a scratch folder), $out (the output folder of a run) and $runs (rounds per pair).

# A scratch folder for the runs, $work, taken away when the script ends, and $out in it.
make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/filesplit-bench-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  out=$work/out
}

# The release build, configured and made first when `target` is missing from it.
ensure_release_build() {
  local target=$1
  if [ ! -x "build/release/$target" ]; then
    bash scripts/install-dependencies.sh >&2
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFILESPLIT_TESTS=OFF >/dev/null
    cmake --build build/release >/dev/null
  fi
}

# The filesplit-cli to measure: FILESPLIT_CLI, or the release build's.
cli_to_measure() {
  [ -n "${FILESPLIT_CLI:-}" ] || ensure_release_build cli/filesplit-cli
  realpath "${FILESPLIT_CLI:-build/release/cli/filesplit-cli}"
}

# Runs one shell command in a fresh output folder $out, its output thrown away; prints
# "milliseconds peak-KiB". A command without the shell's syntax (a run of a program with quoted
# arguments) is started as it is, so that only the command is timed; any other runs in `bash -c`.
# The clock, build/release/bench/timed_run, is made by compare before its first run.
measure() {
  rm -rf "$out" && mkdir "$out" && sync
  local command
  if [[ $1 =~ [\;\&\|\<\>\(\)\$\`] ]]; then
    command=(bash -c "$1")
  else
    eval "command=($1)"
  fi
  build/release/bench/timed_run "$out" "${command[@]}"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# compare LABEL OURS THEIRS THEIR-NAME: both commands in turn, then one line of medians, their
# ratio, the median of the ratios of each run's pair (less moved by a disk that is slow for a
# while, as a shared one is) and the peaks.
compare() {
  local label=$1 ours=$2 theirs=$3 name=$4 i ms kib
  local ours_ms=() ours_kib=() their_ms=() their_kib=()
  ensure_release_build bench/timed_run
  for ((i = 0; i < runs; i++)); do
    read -r ms kib < <(measure "$ours")
    ours_ms+=("$ms") ours_kib+=("$kib")
    read -r ms kib < <(measure "$theirs")
    their_ms+=("$ms") their_kib+=("$kib")
  done
  awk -v label="$label" -v name="$name" \
    -v o="$(printf '%s\n' "${ours_ms[@]}" | median)" \
    -v t="$(printf '%s\n' "${their_ms[@]}" | median)" \
    -v pairs="$(paste <(printf '%s\n' "${ours_ms[@]}") <(printf '%s\n' "${their_ms[@]}") |
      awk '{ print ($2 > 0 ? $1 / $2 : 0) }' | median)" \
    -v op="$(printf '%s\n' "${ours_kib[@]}" | sort -n | tail -1)" \
    -v tp="$(printf '%s\n' "${their_kib[@]}" | sort -n | tail -1)" 'BEGIN {
    printf "  %-28s filesplit-cli %7.0f ms, %-9s %7.0f ms, ratio %5.2f (by pairs %5.2f); ",
           label, o, name, t, (t > 0 ? o / t : 0), pairs
    printf "peak %5.1f and %5.1f MiB\n", op / 1024, tp / 1024 }'
}
