#!/usr/bin/env bash
# Uses the real program in a real X server the way a person does, with the mouse and the keyboard
# only: chooses a file through the file dialog, types a size, picks the unit from the list, splits,
# checks the folder beside the program, drags the log by its title bar and closes it, opens About
# and its disclaimer, and then cancels a long split, which ends the program. A screenshot of every
# step lands in OUT_FOLDER.
#   person_test.sh PROGRAM SCREEN_GRAB OUT_FOLDER
set -euo pipefail
program=$1
screen_grab=$2
out=$3

rm -rf "$out"
mkdir -p "$out"
source "$(dirname "$0")/../support/x_server.sh"
source "$(dirname "$0")/../support/window_pictures.sh"

shots=0
shot() {  # shot NAME: the whole screen
  shots=$((shots + 1))
  "$screen_grab" "$(printf '%s/%02d-%s.png' "$out" "$shots" "$1")"
}
fail() {
  echo "FAIL: $*"
  shot failure || true
  echo "--- the windows shown, and the one with the keyboard ($(xdotool getwindowfocus 2>&1)):"
  for window in $(xdotool search --onlyvisible --classname '' 2>/dev/null); do
    echo "$window '$(xdotool getwindowname "$window")' $(xdotool getwindowgeometry "$window" | tr -s '\n ' ' ')"
  done
  echo "--- the program's output:"
  cat "$work/program.log"
  cp "$work/program.log" "$out/"
  exit 1
}
step() { echo "* $*"; }


# The program makes its SplitFile<N> folders beside itself, so it runs from a copy of its own.
mkdir "$work/program" "$work/files"
cp "$program" "$work/program/filesplit"
small="$work/files/holiday photos 2026.zip"
long="$work/files/long.bin"
head -c 2500 /dev/urandom >"$small"
# Long enough to outlast a person's reach for &Cancel on a quick machine: the press comes about a
# second after the split's.
long_pieces=200000
head -c $((long_pieces * 1000)) /dev/urandom >"$long"

"$work/program/filesplit" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

alive() { kill -0 "$app" 2>/dev/null; }
ended() { ! alive; }
shown_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown_other() {
  xdotool search --onlyvisible --classname '^filesplit$' 2>/dev/null |
    grep -vxF -f <(printf '%s\n' "$@") | head -n 1
}
not_shown() {
  ! xdotool getwindowname "$1" >/dev/null 2>&1 ||
    ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"
}
keyboard_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
pieces_at_least() { [ "$(ls "$1" 2>/dev/null | wc -l)" -ge "$2" ]; }

window_named() { within 300 shown_named "$1"; }  # the visible window whose name matches REGEX
new_window() { within 100 shown_other "$@"; }      # a window of the program's besides KNOWN...
gone() { within 100 not_shown "$1"; }              # WINDOW is no longer shown
has_keyboard() { within 30 keyboard_on "$1"; }     # the keyboard goes to WINDOW
focused() { has_keyboard "$1" || fail "window $1 never had the keyboard"; }
# With no window manager nobody hands the keyboard back to the main window when a dialog closes.
# And while the file dialog's completion list still holds the pointer (a busy machine lets it go
# late) a click goes to that list, not to the window under it. So a person clicks an empty spot
# of the window first, and again if that click went nowhere.
activate() {  # activate WINDOW
  for _ in $(seq 5); do
    click "$1" 5 5
    has_keyboard "$1" && return 0
    echo "  (window $1 did not take the keyboard; clicking it again)"
  done
  fail "window $1 never took the keyboard"
}
# Every click is followed by a wait for what it should bring about (a window, its going, the
# keyboard, a picture that changed), never by a pause that hopes the program has caught up.
click() {  # click WINDOW X Y [REPEAT]
  xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 click --repeat "${4:-1}" --delay 80 1
}
click_and_see() {  # click_and_see WINDOW X Y: a click that the window answers with a change
  xdotool mousemove --window "$1" "$2" "$3"
  settled "$1"
  grab "$1" "$work/before-click.png"
  xdotool click 1
  within 100 changed_from "$1" "$work/before-click.png" ||
    fail "window $1 showed nothing of a click at $2, $3"
}
choose_file() {  # choose_file PATH: through the browse button and the file dialog
  click "$main" 264 100
  local dialog warning
  dialog=$(window_named '^Open the File to split$') || fail "no file dialog"
  focused "$dialog"
  settled "$dialog"  # its folder listed
  shot file-dialog
  # A dialog still settling can drop the first keys; a person sees the name refused and types it
  # again over the old text.
  for _ in $(seq 3); do
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    settled "$dialog"  # the name in its box, and the completions offered for it
    xdotool key Return
    if gone "$dialog"; then
      activate "$main"
      return 0
    fi
    warning=$(new_window "$main" "$dialog") || fail "the file dialog stayed open"
    echo "  (the dialog did not take the name; typing it again)"
    xdotool key Return
    gone "$warning" || fail "the dialog's warning stayed open"
  done
  fail "the file dialog never took the name"
}
centred_on() {  # centred_on WINDOW OWNER: where a person sees it, to a pixel
  local X Y WIDTH HEIGHT SCREEN WINDOW x y
  eval "$(xdotool getwindowgeometry --shell "$2")"
  x=$((2 * X + WIDTH)) y=$((2 * Y + HEIGHT))
  eval "$(xdotool getwindowgeometry --shell "$1")"
  x=$((x - 2 * X - WIDTH)) y=$((y - 2 * Y - HEIGHT))
  [ "${x#-}" -le 2 ] && [ "${y#-}" -le 2 ] ||
    fail "window $1 is $((x / 2)),$((y / 2)) pixels off the centre of window $2"
}
pieces_match() {  # pieces_match FOLDER SOURCE COUNT PIECE_SIZE: whole pieces, in order
  local folder=$1 source=$2 count=$3 size=$4 i name
  for ((i = 1; i <= count; i++)); do
    name=$(printf 'SplitFile.%03d' "$i")
    cmp -s "$folder/$name" <(tail -c +$(((i - 1) * size + 1)) "$source" | head -c "$size") ||
      fail "$folder/$name is not bytes $(((i - 1) * size)) to $((i * size - 1)) of the source"
  done
}

main=$(window_named '^Varnek') || fail "no main window"
settled "$main"
shot main-window

step "choose the file through the file dialog"
choose_file "$small"
shot file-chosen

step "type the size and pick Bytes from the unit list"
click_and_see "$main" 88 116  # the text box shows its caret
xdotool type --delay 50 "1000"
shot size-typed
click "$main" 88 154
list=$(new_window "$main") || fail "the unit list did not open"
shot unit-list
click "$list" 40 10
gone "$list" || fail "the unit list stayed open"
shot unit-picked

step "split, and wait for the run to complete"
click "$main" 264 156
progress=$(window_named '^ Please wait') || fail "no progress window"
centred_on "$progress" "$main"
folder="$work/program/SplitFile1"
within 100 test -e "$folder/JoinFile.bat" || fail "no JoinFile.bat in $folder"
within 300 log_completed "$progress" || fail "the log never showed the run completed"
settled "$progress"
shot split-completed

step "check SplitFile1 byte for byte"
[ "$(ls "$folder" | tr '\n' ' ')" = "JoinFile.bat SplitFile.001 SplitFile.002 SplitFile.003 " ] ||
  fail "SplitFile1 holds: $(ls "$folder")"
pieces_match "$folder" "$small" 2 1000
cmp -s "$folder/SplitFile.003" <(tail -c +2001 "$small") || fail "SplitFile.003 is not the rest"
cmp -s "$folder/JoinFile.bat" <(printf 'Copy/b SplitFile.001 + SplitFile.002 + SplitFile.003  "holiday photos 2026.zip"\r\nExit\r\n') ||
  fail "JoinFile.bat holds: $(od -c "$folder/JoinFile.bat")"

step "drag the log by its title bar: with no window manager the program moves it itself"
eval "$(xdotool getwindowgeometry --shell "$progress")"
before="$X $Y"
xdotool mousemove "$((X + 60))" "$((Y + 8))" sleep 0.2 mousedown 1
for step in 1 2 3 4; do
  xdotool sleep 0.1 mousemove "$((X + 60 + 15 * step))" "$((Y + 8 + 10 * step))"
done
xdotool sleep 0.2 mouseup 1
moved_to() { eval "$(xdotool getwindowgeometry --shell "$progress")"; [ "$X $Y" = "$1" ]; }
read -r x y <<<"$before"
within 30 moved_to "$((x + 60)) $((y + 40))" ||
  fail "the log stands at $X, $Y after a drag by 60, 40 from $before"
shot log-dragged

step "press &OK: the log closes, the program goes on"
click "$progress" 228 288
gone "$progress" || fail "the log stayed open after &OK"
activate "$main"
alive || fail "the program ended on &OK"
shot log-closed

step "open About, double-click the notice, close both"
click "$main" 384 100
about=$(window_named '^About Varnek Filesplit$') || fail "no About window"
settled "$about"
centred_on "$about" "$main"
shot about
click "$about" 152 176 2
disclaimer=$(window_named '^Varnek Filesplit$') || fail "no disclaimer on double-click"
focused "$disclaimer"
settled "$disclaimer"
shot disclaimer
xdotool key Return
gone "$disclaimer" || fail "the disclaimer stayed open"
click "$about" 384 168
gone "$about" || fail "About stayed open after its &OK"
activate "$main"
alive || fail "the program ended with About"
shot about-closed

step "start a long split and press &Cancel in the middle of it"
choose_file "$long"
click "$main" 264 156
progress=$(window_named '^ Please wait') || fail "no progress window for the long split"
folder="$work/program/SplitFile2"
within 300 pieces_at_least "$folder" 50 || true  # the count is checked after the end
! log_completed "$progress" || fail "the log of a run under way says it has completed"
shot long-split-running
click "$progress" 228 288
within 300 ended || fail "the program still runs after &Cancel"
status=0
wait "$app" || status=$?
shot program-ended
[ "$status" -eq 0 ] || fail "the program ended with status $status"

step "check the cancelled run: whole pieces so far, no batch file"
[ -e "$folder/JoinFile.bat" ] && fail "a cancelled run wrote JoinFile.bat"
count=$(ls "$folder" | wc -l)
[ "$count" -ge 50 ] || fail "only $count pieces before &Cancel"
# On a busy machine the press may come once every piece is written, while the run waits for them
# to reach the disk: the run is cancelled all the same, with no batch file.
[ "$count" -le "$long_pieces" ] || fail "$count pieces where the source makes $long_pieces"
names=$(seq -f 'SplitFile.%03g' 1 "$count")
(cd "$folder" && for name in $names; do [ -f "$name" ] || exit 1; done) ||
  fail "the pieces are not numbered 1 to $count"
# Every piece is whole: each holds 1000 bytes, and in order they are the source's beginning.
[ -z "$(find "$folder" -type f ! -size 1000c)" ] || fail "a piece is not 1000 bytes"
cmp -s <(cd "$folder" && cat $names) <(head -c $((count * 1000)) "$long") ||
  fail "the pieces are not the source's first $((count * 1000)) bytes"
if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error' "$work/program.log"; then
  fail "the sanitizers reported a fault"
fi
echo "passed: $count pieces were whole when the long split was cancelled; $shots screenshots in $out"
