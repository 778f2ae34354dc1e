#!/usr/bin/env bash
# Runs one fuzzer for a bounded time from a scratch copy of its seed corpus.
# Usage: run_fuzzer.sh FUZZER SEED_FOLDER WORK_FOLDER SECONDS [more libFuzzer options]
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$seeds"/* "$work/corpus/"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$@" "$work/corpus"
