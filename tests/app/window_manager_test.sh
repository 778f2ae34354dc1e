#!/usr/bin/env bash
# Starts the real program in a real X server under a real window manager (openbox) and checks
# what a person sees of its frames: the main window's outer frame centred on the screen, About's
# centred on the main window's, About and the progress window kept off the task bar, About named
# the main window's, and the main window's controls drawn in it rather than X windows; what a
# dock reads (WM_CLASS, the desktop entry's StartupWMClass); that the manager offers no maximize;
# and that a drag on the progress window's drawn title bar moves it through the manager.
#   window_manager_test.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/../support/x_server.sh"
source "$(dirname "$0")/../support/real_client.sh"
command -v openbox >/dev/null ||
  { echo "SKIP: openbox is not installed (scripts/install-dependencies.sh installs it)"; exit "$skip_code"; }

# A failure says what failed, with what the program and the manager wrote; on standard error, so
# that it is seen from within a $(...) too.
fail() {
  {
    echo "FAIL: $*"
    [ -e "$work/program.log" ] && cat "$work/program.log"
    echo "openbox:"
    cat "$work/openbox.log"
  } >&2
  exit 1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The manager has taken the screen once it names itself on the root window.
manages() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
within 300 manages || fail "openbox did not take the screen"

# The program makes its SplitFile<N> folders beside itself, so it runs from a copy of its own.
mkdir "$work/program"
cp "$program" "$work/program/filesplit"
source_file="$work/holiday.zip"
head -c 2500 /dev/urandom >"$source_file"
"$work/program/filesplit" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

wait_for_window() {  # wait_for_window NAME
  window_named "$1" "$app" || fail "no window '$1' appeared"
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

# Waits, for up to ten seconds, until the manager has framed WINDOW (its frame extents are set)
# and the frame stands still: on a busy machine a second's sleep may read it before either.
settled() {  # settled WINDOW
  local before="" now
  for _ in $(seq 50); do
    if xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      now=$(frame_of "$1")
      [ "$now" = "$before" ] && return 0
      before=$now
    fi
    sleep 0.2
  done
}

# The centres of two rectangles, in half pixels, lie at most a pixel apart.
centred_on() {  # centred_on WHAT "l t w h" "l t w h"
  local l t w h L T W H
  read -r l t w h <<<"$2"
  read -r L T W H <<<"$3"
  local dx=$(((2 * l + w) - (2 * L + W))) dy=$(((2 * t + h) - (2 * T + H)))
  echo "$1: frame $2, centred on $3: off by (${dx}, ${dy}) half pixels"
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "$1 is not centred"
}

main=$(wait_for_window 'Varnek')
settled "$main"  # the manager's frame, and any move it brings
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
centred_on "the main window" "$(frame_of "$main")" "0 0 $screen_width $screen_height"

# About, through its button: "关于" stands at 344, 80 and is 81 x 41.
xdotool mousemove --window "$main" 384 100 click 1
about=$(wait_for_window 'About Varnek Filesplit')
settled "$about"
settled "$main"
centred_on "About" "$(frame_of "$about")" "$(frame_of "$main")"
state=$(xprop -id "$about" _NET_WM_STATE)
echo "About: $state"
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || fail "About shows in the task bar"

# No maximize where the design has none: the manager's allowed actions say what it offers.
no_maximize() {  # no_maximize WHAT WINDOW
  local actions
  actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
  echo "$1: $actions"
  grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "$1 has no allowed actions"
  ! grep -q _NET_WM_ACTION_MAXIMIZE <<<"$actions" || fail "$1 offers maximize"
}
no_maximize "the main window" "$main"
no_maximize "About" "$about"

# About names the window it belongs to, so that a manager keeps it over that one.
owner=$(xprop -id "$about" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
[ -n "$owner" ] && [ "$((owner))" = "$main" ] || fail "About belongs to '$owner', not to $main"

# A dock finds the launcher by the class of the windows: the desktop entry's StartupWMClass.
entry=$(dirname "$0")/../../packaging/example.morvath.Filesplit.desktop
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
wm_class=$(xprop -id "$main" WM_CLASS)
echo "the main window: $wm_class"
[ "$(sed -n 's/.*", "\(.*\)"$/\1/p' <<<"$wm_class")" = "$startup_class" ] ||
  fail "WM_CLASS is not the desktop entry's StartupWMClass '$startup_class'"

click() { xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 click 1; }  # click WINDOW X Y
click "$about" 384 168  # its "&OK"
for _ in $(seq 100); do xdotool search --onlyvisible --name '^About Varnek' >/dev/null || break; sleep 0.1; done

# A split of a small file brings the progress window: the file through the file dialog ("打开文件"
# at 224, 80, 81 x 41), the size into its box, then "分割文件".
click "$main" 264 100
dialog=$(wait_for_window '^Open the File to split$')
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
for _ in $(seq 3); do
  within 100 has_keyboard "$dialog" || true  # a warning over it, which the name typed again answers
  xdotool key ctrl+a
  xdotool type --delay 20 "$source_file"
  xdotool key Return
  for _ in $(seq 30); do xdotool search --onlyvisible --name '^Open the File' >/dev/null || break 2; sleep 0.1; done
done
click "$main" 88 116
xdotool type --delay 50 1
click "$main" 264 156
progress=$(wait_for_window '^ Please wait')
for _ in $(seq 100); do [ -e "$work/program/SplitFile1/JoinFile.bat" ] && break; sleep 0.1; done

# The progress window is kept off the task bar too. Neither it nor About has made the main
# window's controls X windows of their own, which would take the pointer's moves from it.
state=$(xprop -id "$progress" _NET_WM_STATE)
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || fail "the progress window shows in the task bar: $state"
children=$(xwininfo -children -id "$main")
grep -q '^ *0 children' <<<"$children" || fail "the main window's controls are X windows: $children"

# The progress window has no frame of the manager's: a press on its drawn title bar (away from
# the close box) and a drag move it by the pointer's way; a drag on its log does not.
place_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'; }
drag_by() {  # drag_by WINDOW X Y DX DY: a press at X, Y of the window, a drag, a release
  local left top step
  read -r left top < <(place_of "$1")
  # On the screen: the window moves under the pointer as it goes.
  xdotool mousemove "$((left + $2))" "$((top + $3))" sleep 0.2 mousedown 1
  for step in 1 2 3 4; do
    sleep 0.1
    xdotool mousemove "$((left + $2 + $4 * step / 4))" "$((top + $3 + $5 * step / 4))"
  done
  sleep 0.2
  xdotool mouseup 1
}
read -r x0 y0 < <(place_of "$progress")
drag_by "$progress" 60 8 80 50
moved() { read -r x y < <(place_of "$progress"); [ "$x" -ne "$x0" ] || [ "$y" -ne "$y0" ]; }
for _ in $(seq 50); do moved && break; sleep 0.1; done
read -r x1 y1 < <(place_of "$progress")
echo "the progress window, dragged by 80, 50 on its title bar: from $x0, $y0 to $x1, $y1"
[ "$((x1 - x0 - 80))" -ge -2 ] && [ "$((x1 - x0 - 80))" -le 2 ] &&
  [ "$((y1 - y0 - 50))" -ge -2 ] && [ "$((y1 - y0 - 50))" -le 2 ] ||
  fail "the title bar did not move the progress window by the drag"
# A drag on the log must leave the window where it is. The program takes input in order, so once
# a drag on the title bar after it has moved the window, the drag on the log has been taken too.
drag_by "$progress" 200 100 -40 -30
drag_by "$progress" 60 8 -80 -50
moved_back() { read -r x y < <(place_of "$progress"); [ "$x" -ne "$x1" ] || [ "$y" -ne "$y1" ]; }
within 50 moved_back || fail "the title bar did not move the progress window back"
read -r x2 y2 < <(place_of "$progress")
[ "$((x2 - x1 + 80))" -ge -2 ] && [ "$((x2 - x1 + 80))" -le 2 ] &&
  [ "$((y2 - y1 + 50))" -ge -2 ] && [ "$((y2 - y1 + 50))" -le 2 ] ||
  fail "a drag on the log moved the window: a drag by -80, -50 from $x1, $y1 left it at $x2, $y2"
echo "frames, allowed actions, owner, class and the title bar's drag: ok"
