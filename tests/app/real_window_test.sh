#!/usr/bin/env bash
# Starts the real program in a real X server and checks that its main window appears with its
# caption and its client size.
#   real_window_test.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/../support/x_server.sh"

"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

# Waited for, but not for a program that has already ended.
window=$(window_named 'Varnek' "$app") ||
  { echo "no window appeared:"; cat "$work/program.log"; exit 1; }
name=$(xdotool getwindowname "$window")
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
echo "window $window: '$name', $geometry"
[ "$name" = "Varnek文件分割器 V1.0" ] || { echo "wrong caption"; exit 1; }
[ "$geometry" = "445x208" ] || { echo "wrong size"; exit 1; }
