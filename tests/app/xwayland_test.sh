#!/usr/bin/env bash
# Uses the real program as an X program under a real Wayland compositor (weston --xwayland, inside
# Xvfb for a real pointer and keyboard), as a person does: the main window shows, its WM_CLASS the
# desktop entry's StartupWMClass; a button's hover look comes and goes; the unit list opens at its
# box; a split runs end to end, with the progress window the main window's; About opens, the main
# window's, and closes; and neither window offers a maximize button. The main window is dragged
# by weston's frame first, so that the unit list opens at its box only if the program knows where
# the window went. Where the windows are comes from the X server, what they look like from
# weston's screen. On a failure the screen, weston's log and the program's output land in
# OUT_FOLDER.
# With "drag" it also drags the progress window by its drawn title bar and checks that it moves.
#   xwayland_test.sh PROGRAM DESKTOP_ENTRY OUT_FOLDER [drag]
set -euo pipefail
program=$1
desktop_entry=$2
out=$3

rm -rf "$out"
mkdir -p "$out"
here=$(dirname "$0")
source "$here/../support/x_server.sh"
source "$here/../support/real_client.sh"
source "$here/../support/weston.sh"
source "$here/../support/compositor_steps.sh"
weston_start xwayland

start_program_copy "$program"

# Window lists are read whole before they are searched: a reader that stops early cuts xdotool
# off, which pipefail takes for a failure.
shown_windows() { on_x xdotool search --onlyvisible --name "${1:-}" 2>/dev/null || true; }
shown_named() {
  local windows
  windows=$(shown_windows "$1")
  [ -n "$windows" ] && head -n 1 <<<"$windows"
}
shown() { within 300 shown_named "$1"; }  # shown REGEX: waits for a window so named, and names it
# A window of the program's besides KNOWN..., such as a popup list, which has no name.
shown_other_now() {
  local window
  for window in $(shown_windows | grep -vxF -f <(printf '%s\n' "$@")); do
    [ "$(on_x xprop -id "$window" _NET_WM_PID 2>/dev/null)" = "_NET_WM_PID(CARDINAL) = $app" ] &&
      { echo "$window"; return 0; }
  done
  return 1
}
shown_other() { within 100 shown_other_now "$@"; }
# Asked of the window itself: a search of all windows can miss one while others come and go.
not_shown() {
  local state
  state=$(on_x xwininfo -id "$1" 2>/dev/null || true)
  [[ "$state" != *"Map State: IsViewable"* ]]
}
gone() { within 100 not_shown "$1"; }
keyboard_on() { [ "$(on_x xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
has_keyboard() { within 100 keyboard_on "$1"; }
belongs_to_main() {  # belongs_to_main WHAT WINDOW
  local owner
  owner=$(on_x xprop -id "$2" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$owner" ] && [ $((owner)) -eq "$main" ] ||
    fail "$1 belongs to ${owner:-no window}, not to the main window ($(printf '0x%x' "$main"))"
  echo "  $1 belongs to the main window"
}
# The motif hints Qt sets for a window's frame: no maximize among its functions or decorations
# (MWM_FUNC_MAXIMIZE, MWM_DECOR_MAXIMIZE), nor "all" (bit 0), which would turn the rest around.
offers_no_maximize() {  # offers_no_maximize WHAT WINDOW
  local hints flags functions decorations
  hints=$(on_x xprop -id "$2" _MOTIF_WM_HINTS)
  read -r flags functions decorations < <(sed -n 's/.*= *\([0-9a-fx]*\), *\([0-9a-fx]*\), *\([0-9a-fx]*\).*/\1 \2 \3/p' <<<"$hints")
  [ -n "${flags:-}" ] && ((flags & 1)) && ((flags & 2)) || fail "$1 leaves its frame to the compositor: $hints"
  ((functions & 1 || functions & 16)) && fail "$1 may be maximized: $hints"
  ((decorations & 1 || decorations & 64)) && fail "$1's frame has a maximize button: $hints"
  echo "  $1 offers no maximize ($hints)"
}

step "the main window shows, its WM_CLASS the desktop entry's StartupWMClass"
main=$(shown '^Varnek') || fail "no main window"
class=$(on_x xprop -id "$main" WM_CLASS | sed -n 's/.*= *"[^"]*", *"\([^"]*\)".*/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$startup_class" ] && [ "$class" = "$startup_class" ] ||
  fail "WM_CLASS is '$class', the desktop entry's StartupWMClass '$startup_class'"
echo "  WM_CLASS $class"
offers_no_maximize "the main window" "$main"
within 100 placed "$main" || fail "the main window does not show where the X server has it, $place"
read -r main_x main_y <<<"$place"
echo "  client area at $main_x,$main_y"

step "the hover look comes and goes over a button"
hover_look_comes_and_goes "Browse" "${browse_button[@]}"

step "drag the main window by weston's frame, so that the program's idea of its place is not its own"
# Weston's title bar runs above the client area, 26 pixels high.
read -r width height < <(seat getdisplaygeometry)
from_x=$((main_x + 150)) from_y=$((main_y - 13))
dx=$(on_screen "$main_x" 445 "$width" 120) dy=$(on_screen $((main_y - 26)) 234 "$height" 90)
[ $((${dx#-} + ${dy#-})) -ge 60 ] ||
  { dx=$(on_screen "$main_x" 445 "$width" -120) dy=$(on_screen $((main_y - 26)) 234 "$height" -90); }
was_x=$main_x was_y=$main_y
seat mousemove "$from_x" "$from_y" sleep 0.3 mousedown 1 sleep 0.3
for i in 1 2 3 4 5; do seat mousemove $((from_x + dx * i / 5)) $((from_y + dy * i / 5)) sleep 0.1; done
seat mouseup 1
main_moved() { read -r main_x main_y _ < <(place_of "$main") && [ "$main_x,$main_y" = "$((was_x + dx)),$((was_y + dy))" ]; }
within 50 main_moved || fail "the main window went from $was_x,$was_y to $main_x,$main_y, not by $dx,$dy"
echo "  the main window went from $was_x,$was_y by $dx,$dy"
hover_look_comes_and_goes "Browse, where the main window went" "${browse_button[@]}"

step "choose the file in the file dialog, by the keyboard"
click_main_control "${browse_button[@]}"
dialog=$(shown '^Open the File to split$') || fail "no file dialog"
has_keyboard "$dialog" || fail "the file dialog never had the keyboard"
dialog_closed() { not_shown "$dialog"; }
# A dialog still settling can drop the first keys; a person sees the name refused and types it
# again over the old text.
for _ in 1 2 3; do
  press ctrl+a
  type_text "$source_file"
  remember_place "$dialog"
  press Return
  within 50 dialog_closed && break
  echo "  (the dialog did not take the name; typing it again)"
done
dialog_closed || fail "the file dialog stayed open"
# A person goes on once the dialog has left the screen and the main window is active again.
within 50 place_released || fail "the file dialog's picture kept the pointer after it closed"
has_keyboard "$main" || fail "the main window never had the keyboard back"

step "type the size, and pick Bytes from the unit list, which opens at its box where it is now"
type_size 1000
click_main_control "${unit_box[@]}"
list=$(shown_other "$main") || fail "the unit list did not open"
read -r x y _ height < <(place_of "$list")
list_x=$((x - main_x)) list_y=$((y - main_y))
echo "  the unit list at $list_x,$list_y of the client area, $height high; its box at ${unit_box[*]}"
at_its_box "$list_x" "$list_y" "$height" ||
  fail "the unit list opened at $list_x,$list_y, not at its box at ${unit_box[0]},${unit_box[1]}"
click_main $((list_x + 40)) $((list_y + 8))
gone "$list" || fail "the unit list stayed open"

split_to_the_end '^ Please wait'
hover_beside_the_log

if [ "${4:-}" = drag ]; then
  step "drag the progress window by its title bar"
  drag_title_bar
fi

step "press &OK: the log closes, the program goes on"
# &OK is the default button of the progress window, which has had the keyboard since it opened.
remember_place "$progress"
press Return
gone "$progress" || fail "the log stayed open after &OK"
within 50 place_released || fail "the log's picture kept the pointer after it closed"
alive || fail "the program ended on &OK"

step "open About, the main window's, and close it"
click_main_control "${about_button[@]}"
about=$(shown '^About Varnek Filesplit$') || fail "no About window"
belongs_to_main "About" "$about"
offers_no_maximize "About" "$about"
has_keyboard "$about" || fail "About never had the keyboard"
press alt+o
gone "$about" || fail "About stayed open after Alt+O, its &OK's access key"
alive || fail "the program ended with About"

# Exit after About is xwayland_exit_after_about_test.sh's.
echo "passed"
