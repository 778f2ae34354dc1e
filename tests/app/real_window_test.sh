#!/usr/bin/env bash
# Starts the real program in a real X server and checks that its main window appears with its
# caption and its client size.
#   real_window_test.sh PROGRAM
set -euo pipefail
program=$1

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$work/display")

# The X keyboard library hands strndup a name that fills its buffer to the last byte, which strict
# string checks report as an overflow; that check is for our code, not the system's.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0" \
  QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

# Wait for the window, but not for a program that has already ended.
window=
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name 'Varnek' 2>/dev/null | head -n 1) && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared:"; cat "$work/program.log"; exit 1; }
name=$(xdotool getwindowname "$window")
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
echo "window $window: '$name', $geometry"
[ "$name" = "Varnek文件分割器 V1.0" ] || { echo "wrong caption"; exit 1; }
[ "$geometry" = "445x208" ] || { echo "wrong size"; exit 1; }
