#!/usr/bin/env bash
# Starts the real program in a real X server under a real window manager (openbox) and checks
# what a person sees of its frames: the main window's outer frame centred on the screen, About's
# centred on the main window's, and About kept off the task bar.
#   window_manager_test.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/../support/x_server.sh"
source "$(dirname "$0")/../support/real_client.sh"
command -v openbox >/dev/null ||
  { echo "SKIP: openbox is not installed (scripts/install-dependencies.sh installs it)"; exit "$skip_code"; }

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The manager has taken the screen once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

wait_for_window() {  # wait_for_window NAME
  window_named "$1" "$app" ||
    { echo "FAIL: no window '$1' appeared:"; cat "$work/program.log"; exit 1; }
}

# The outer frame as "left top width height": the window's client area where xwininfo finds it
# on the screen (xdotool adds the frame's offset once more under a manager) and the frame
# extents the manager has put round it.
frame_of() {
  local left right top bottom x y width height
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
  read -r x y width height < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# The centres of two rectangles, in half pixels, lie at most a pixel apart.
centred_on() {  # centred_on WHAT "l t w h" "l t w h"
  local l t w h L T W H
  read -r l t w h <<<"$2"
  read -r L T W H <<<"$3"
  local dx=$(((2 * l + w) - (2 * L + W))) dy=$(((2 * t + h) - (2 * T + H)))
  echo "$1: frame $2, centred on $3: off by (${dx}, ${dy}) half pixels"
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
    { echo "FAIL: $1 is not centred"; cat "$work/program.log"; exit 1; }
}

main=$(wait_for_window 'Varnek')
sleep 1  # the manager's frame, and any move it brings, settle
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
centred_on "the main window" "$(frame_of "$main")" "0 0 $screen_width $screen_height"

# About, through its button: "关于" stands at 344, 80 and is 81 x 41.
xdotool mousemove --window "$main" 384 100 click 1
about=$(wait_for_window 'About Varnek Filesplit')
sleep 1
centred_on "About" "$(frame_of "$about")" "$(frame_of "$main")"
state=$(xprop -id "$about" _NET_WM_STATE)
echo "About: $state"
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || { echo "FAIL: About shows in the task bar"; exit 1; }
