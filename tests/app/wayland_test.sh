#!/usr/bin/env bash
# Uses the real program under a real Wayland compositor (weston, inside Xvfb for a real pointer
# and keyboard) through Qt's Wayland plugin, as a person does: the main window shows with the
# desktop entry's app id; a button's hover look comes and goes; the unit list opens at its box; a
# split runs end to end, with the progress window named the main window's and moved by its drawn
# title bar; About opens, the main window's, and closes; a click where Qt's frame would draw a
# maximize button ends nothing; nothing the program asks is refused; and Exit ends it. Wayland
# tells a client nothing of where its windows are, so their places are read from the screen, and
# what the program asks of the compositor from its protocol trace (WAYLAND_DEBUG). On a failure
# the screen, weston's log and the program's output with its trace land in OUT_FOLDER.
#   wayland_test.sh PROGRAM DESKTOP_ENTRY OUT_FOLDER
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
weston_start wayland

start_program_copy "$program"
trace=$work/program.log

# The protocol trace: requests the program sent ("-> interface@id.request(...)") and events it
# received ("interface@id.event(...)").
sent() { grep -F -- "-> $1" "$trace" || true; }
# The id of the toplevel last titled TITLE, once it is; nothing before.
toplevel_titled() {
  sent 'xdg_toplevel@' | grep -F ".set_title(\"$1\")" | tail -n 1 |
    sed -n 's/.*xdg_toplevel@\([0-9]*\)\..*/\1/p' | grep .
}
shown() { within 300 toplevel_titled "$1"; }  # shown TITLE: waits for it, and names it
# The trace from the request that made toplevel ID on.
since_made() {
  local line
  line=$(grep -nF "new id xdg_toplevel@$1)" "$trace" | tail -n 1 | cut -d: -f1)
  tail -n +"${line:-1}" "$trace"
}
# Counting, not grep -q: a grep that stops at its match cuts its writer off, which pipefail takes
# for a failure.
closed() { [ "$(since_made "$1" | grep -cF -- "-> xdg_toplevel@$1.destroy()")" -gt 0 ]; }
parent_of() {  # parent_of ID: the toplevel it names as its parent
  since_made "$1" | grep -F -- "-> xdg_toplevel@$1.set_parent(" | tail -n 1 |
    sed -n 's/.*set_parent(xdg_toplevel@\([0-9]*\)).*/\1/p'
}
# The wl_surface of toplevel ID.
surface_of() {
  local xdg_surface
  xdg_surface=$(grep -F "get_toplevel(new id xdg_toplevel@$1)" "$trace" | tail -n 1 |
    sed -n 's/.*xdg_surface@\([0-9]*\)\.get_toplevel.*/\1/p')
  grep -F "get_xdg_surface(new id xdg_surface@$xdg_surface, " "$trace" | tail -n 1 |
    sed -n 's/.*, wl_surface@\([0-9]*\)).*/\1/p'
}
# Whether toplevel ID has the keyboard: the last keyboard focus event names its surface.
has_keyboard() {
  local surface focus
  surface=$(surface_of "$1")
  focus=$(since_made "$1" | grep -E '^\[ *[0-9.]+\] wl_keyboard@[0-9]+\.(enter|leave)\(' | tail -n 1)
  [[ "$focus" == *".enter("*"wl_surface@$surface,"* ]]
}
# Clicks that reached the program: left button releases.
releases() { grep -cE '^\[ *[0-9.]+\] wl_pointer@[0-9]+\.button\(.*, 272, 0\)' "$trace" || true; }
clicked() { [ "$(releases)" -gt "$released" ]; }
belongs_to_main() {  # belongs_to_main WHAT ID
  local parent
  parent=$(parent_of "$2")
  [ "$parent" = "$main" ] || fail "$1 names ${parent:-no window} as its parent, not the main window ($main)"
  echo "  $1 names the main window as its parent"
}

step "the main window shows, with the desktop entry's app id"
main=$(shown 'Varnek文件分割器 V1.0') || fail "no window 'Varnek文件分割器 V1.0'"
app_id=$(since_made "$main" | grep -F -- "-> xdg_toplevel@$main.set_app_id(" | tail -n 1 |
  sed -n 's/.*set_app_id("\(.*\)").*/\1/p')
entry_id=$(basename "$desktop_entry" .desktop)
[ "$app_id" = "$entry_id" ] || fail "the app id is '$app_id', not the desktop entry's '$entry_id'"
echo "  app id $app_id"
# Qt's frame round the 445 x 208 client area: as wide on the left, the right and the bottom,
# its title bar on top; the whole as large as the window's geometry the program last gave.
client_width=445 client_height=208
main_surface=$(grep -F "get_toplevel(new id xdg_toplevel@$main)" "$trace" | tail -n 1 |
  sed -n 's/.*xdg_surface@\([0-9]*\)\.get_toplevel.*/\1/p')
geometry() {
  sent "xdg_surface@$main_surface.set_window_geometry(" | tail -n 1 |
    sed -n 's/.*set_window_geometry([0-9-]*, [0-9-]*, \([0-9]*\), \([0-9]*\)).*/\1 \2/p'
}
framed() {
  read -r frame_x frame_y frame_width frame_height < <(point_away && box_of not-black)
  [ "${frame_width:-0} ${frame_height:-0}" = "$(geometry)" ] && [ "$frame_width" -gt "$client_width" ]
}
within 100 framed ||
  fail "the main window does not show as its geometry $(geometry): the screen's box is '$(box_of not-black)'"
side=$(((frame_width - client_width) / 2))
main_x=$((frame_x + side)) main_y=$((frame_y + frame_height - side - client_height))
echo "  framed at $frame_x,$frame_y, $frame_width x $frame_height; client area at $main_x,$main_y"

step "the hover look comes and goes over a button"
hover_look_comes_and_goes "Browse" "${browse_button[@]}"

step "choose the file in the file dialog, by the keyboard"
click_main_control "${browse_button[@]}"
dialog=$(shown 'Open the File to split') || fail "no window 'Open the File to split'"
within 100 has_keyboard "$dialog" || fail "the file dialog never had the keyboard"
dialog_closed() { closed "$dialog"; }
# A dialog still settling can drop the first keys; a person sees the name refused and types it
# again over the old text.
for _ in 1 2 3; do
  press ctrl+a
  type_text "$source_file"
  press Return
  within 50 dialog_closed && break
  echo "  (the dialog did not take the name; typing it again)"
done
dialog_closed || fail "the file dialog stayed open"
# A person goes on once the main window is active again.
within 100 has_keyboard "$main" || fail "the main window never had the keyboard back"

step "type the size, and pick Bytes from the unit list, which opens at its box"
type_size 1000
# The main window's popups: those whose parent is its xdg_surface.
main_popups() { sent 'xdg_surface@' | grep -F "get_popup(" | grep -F ", xdg_surface@$main_surface," || true; }
popups_before=$(main_popups | wc -l)
click_main_control "${unit_box[@]}"
popup_opened() { [ "$(main_popups | wc -l)" -gt "$popups_before" ]; }
within 100 popup_opened || fail "the unit list did not open"
popup=$(main_popups | tail -n 1 | sed -n 's/.*new id xdg_popup@\([0-9]*\).*/\1/p')
placed() { grep -E "^\[ *[0-9.]+\] xdg_popup@$popup\.configure\(" "$trace" | tail -n 1 | grep .; }
configure=$(within 100 placed) || fail "the compositor never placed the unit list"
read -r popup_x popup_y popup_width popup_height < <(sed 's/.*configure(\(.*\)).*/\1/; s/,/ /g' <<<"$configure")
# The popup's place is given in the main window's frame, which the client area lies inside.
list_x=$((frame_x + popup_x - main_x)) list_y=$((frame_y + popup_y - main_y))
echo "  the unit list at $list_x,$list_y of the client area, $popup_width x $popup_height;" \
  "its box at ${unit_box[*]}"
at_its_box "$list_x" "$list_y" "$popup_height" ||
  fail "the unit list opened at $list_x,$list_y, not at its box at ${unit_box[0]},${unit_box[1]}"
click_main $((list_x + 40)) $((list_y + 8))
popup_closed() { [ "$(grep -cF -- "-> xdg_popup@$popup.destroy()" "$trace")" -gt 0 ]; }
within 100 popup_closed || fail "the unit list stayed open"

split_to_the_end ' Please wait . . .'
hover_beside_the_log

step "drag the progress window by its title bar"
drag_title_bar

step "press &OK: the log closes, the program goes on"
# &OK is the default button of the progress window, which has had the keyboard since it opened.
press Return
within 100 closed "$progress" || fail "the log stayed open after &OK"
alive || fail "the program ended on &OK"

step "open About, the main window's"
click_main_control "${about_button[@]}"
about=$(shown 'About Varnek Filesplit') || fail "no About window"
belongs_to_main "About" "$about"
# Where About is: the pointer, put on a pixel of About's outside the main window's frame, enters
# About's surface at a point of it that the trace gives.
read -r width height < <(seat getdisplaygeometry)
about_pixel() {
  local pixels
  shot "$work/about.png"
  pixels=$(convert "$work/about.png" -fill black \
    -draw "rectangle $frame_x,$frame_y $((frame_x + frame_width - 1)),$((frame_y + frame_height - 1))" \
    -draw "rectangle $((width - 32)),$((height - 32)) $width,$height" -transparent black \
    sparse-color:- 2>/dev/null) || return 1
  # "X,Y,COLOUR X,Y,COLOUR ...": the first pixel's X and Y.
  [[ "$pixels" =~ ^([0-9]+),([0-9]+), ]] && echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}
read -r pixel_x pixel_y < <(point_away && within 50 about_pixel) || fail "About shows nowhere beside the main window"
about_surface=$(surface_of "$about")
entered=$(wc -l <"$trace")
point_at "$pixel_x" "$pixel_y"
entered_about() {
  tail -n +"$entered" "$trace" | grep -E "^\[ *[0-9.]+\] wl_pointer@[0-9]+\.enter\([0-9]+, wl_surface@$about_surface, " |
    tail -n 1 | sed -n 's/.*, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*).*/\1 \2/p' | grep .
}
read -r local_x local_y < <(within 50 entered_about) || fail "the pointer at $pixel_x,$pixel_y never entered About"
about_xdg=$(grep -F "get_toplevel(new id xdg_toplevel@$about)" "$trace" | tail -n 1 |
  sed -n 's/.*xdg_surface@\([0-9]*\)\.get_toplevel.*/\1/p')
about_width=$(sent "xdg_surface@$about_xdg.set_window_geometry(" | tail -n 1 |
  sed -n 's/.*set_window_geometry([0-9-]*, [0-9-]*, \([0-9]*\), [0-9]*).*/\1/p')
about_x=$((pixel_x - local_x)) about_y=$((pixel_y - local_y))
echo "  About's frame at $about_x,$about_y, $about_width wide"

step "a click where Qt's frame would draw About's maximize button ends nothing, and About closes"
released=$(releases)
click_at $((about_x + about_width - 40)) $((about_y + 15))
within 50 clicked || fail "the click on About's frame never reached the program"
# Alt+O reaches About after whatever the compositor answered to the click: About closing shows
# the program lived through the answer.
within 100 has_keyboard "$about" || fail "About never had the keyboard"
press alt+o
within 100 closed "$about" || fail "About stayed open after Alt+O, its &OK's access key"
alive || fail "the program ended on a click on About's frame"
grep 'Protocol error' "$trace" && fail "the compositor ended the connection"
alive || fail "the program ended with About"

step "a click where Qt's frame would draw a maximize button ends nothing"
# Qt draws its buttons from the right: close, maximize, minimize, 24 pixels apart.
released=$(releases)
click_at $((frame_x + frame_width - 40)) $((frame_y + 15))
within 50 clicked || fail "the click on the frame never reached the program"
# By the time a button's hover look has come and gone the compositor has long answered.
hover_look_comes_and_goes "About, after the click on the frame" "${about_button[@]}"
alive || fail "the program ended on a click on its frame"
grep 'Protocol error' "$trace" && fail "the compositor ended the connection"
within 50 framed || fail "the main window is gone after the click on its frame"

step "the program asked the compositor for nothing it refuses"
# Qt's Wayland plugin says so on standard error for what Wayland does not let a client do, such as
# placing or activating its own windows.
refused=$(grep -v '^\[ *[0-9.]*\] ' "$trace" | grep -i 'wayland' || true)
[ -z "$refused" ] || fail "Qt's Wayland plugin refused requests: $refused"

step "Exit ends the program"
click_main_control "${exit_button[@]}"
ends_cleanly
echo "passed"
