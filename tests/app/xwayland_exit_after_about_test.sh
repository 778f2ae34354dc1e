#!/usr/bin/env bash
# Opens About in the real program as an X program under weston --xwayland, closes it by its &OK's
# access key, and presses Exit, which ends the program with status 0 and nothing from the
# sanitizers: the main window takes the pointer again once About has closed. On a failure the
# screen, weston's log and the program's output land in OUT_FOLDER.
# Exit is pressed once About has left weston's screen too, which comes a moment after the X
# server has unmapped it (see remember_place): a click on About's lingering picture lands where
# the pointer last was in a live window, About's own button.
#   xwayland_exit_after_about_test.sh PROGRAM OUT_FOLDER
set -euo pipefail
program=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
here=$(dirname "$0")
source "$here/../support/x_server.sh"
source "$here/../support/real_client.sh"
source "$here/../support/weston.sh"
source "$here/../support/compositor_steps.sh"
weston_start xwayland

program_env "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

shown_named() {
  local windows
  windows=$(on_x xdotool search --onlyvisible --name "$1" 2>/dev/null || true)
  [ -n "$windows" ] && head -n 1 <<<"$windows"
}
not_shown() {
  local state
  state=$(on_x xwininfo -id "$1" 2>/dev/null || true)
  [[ "$state" != *"Map State: IsViewable"* ]]
}
keyboard_on() { [ "$(on_x xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

main=$(within 300 shown_named '^Varnek') || fail "no main window"
within 100 placed "$main" || fail "the main window does not show where the X server has it, $place"
read -r main_x main_y <<<"$place"

step "open About and close it by Alt+O"
click_main_control "${about_button[@]}"
about=$(within 300 shown_named '^About Varnek Filesplit$') || fail "no About window"
within 100 keyboard_on "$about" || fail "About never had the keyboard"
remember_place "$about"
press alt+o
within 100 not_shown "$about" || fail "About stayed open after Alt+O"
within 50 place_released || fail "About's picture kept the pointer after it closed"

step "Exit ends the program"
point_away
click_main_control "${exit_button[@]}"
ends_cleanly
echo "passed"
