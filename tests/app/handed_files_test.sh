#!/usr/bin/env bash
# Hands files to the real program as a file manager does. Drags them onto it from another program,
# over the X drag-and-drop protocol: one file dropped on the size box is chosen (and the size box
# keeps what was typed in it), and the split cuts that very file; two files at once are refused
# with a message, and a text is not even taken. Then starts the program again with a file, as a
# double-click does: the second copy ends at once, silently, and the running one chooses the file.
#   handed_files_test.sh PROGRAM DRAG_SOURCE
set -euo pipefail
program=$1
drag_source=$2
source "$(dirname "$0")/../support/x_server.sh"

fail() {
  echo "FAIL: $*"
  echo "--- the program's output:"
  cat "$work/program.log"
  exit 1
}

mkdir "$work/program" "$work/files"
cp "$program" "$work/program/filesplit"
dropped="$work/files/dropped file.bin"
head -c 60000 /dev/urandom >"$dropped"
"$work/program/filesplit" >"$work/program.log" 2>&1 &
pids+=($!)
main=$(window_named 'V1.0$' "$!") || fail "the main window never showed"

click() { xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 click 1; }
# drag URL... onto the main window at X Y: presses on the drag source, moves over in steps as a
# hand does, lets go, and prints what the source was told of the drop.
drag() {
  local x=$1 y=$2
  shift 2
  "$drag_source" "$@" >"$work/drag.log" 2>>"$work/drag-errors.log" &
  local dragger=$!
  local from
  from=$(window_named "^drag source $dragger\$" "$dragger") || fail "the drag source never showed"
  xdotool mousemove --window "$from" 60 60 sleep 0.2 mousedown 1 sleep 0.2
  for step in 1 2 3 4; do
    xdotool mousemove --window "$main" $((x * step / 4)) $((y * step / 4)) sleep 0.1
  done
  xdotool mousemove --window "$main" "$x" "$y" sleep 0.3 mouseup 1
  # It says what came of the drop, and stays a while for the window to read what it dragged.
  pids+=($dragger)
  for _ in $(seq 100); do [ -s "$work/drag.log" ] && break; sleep 0.1; done
  cat "$work/drag.log"
}

echo "* type 25 into the size box (KB is chosen with it)"
click "$main" 88 116
xdotool type --delay 50 "25"

echo "* a text dragged onto the size box is not taken"
answer=$(drag 88 116 --text file)
[ "$answer" = refused ] || fail "the window took a text drop: $answer"

echo "* two files at once are refused with a message"
[ "$(drag 88 116 "file://$dropped" "file://$dropped")" = dropped ] || fail "the drop was not taken"
message=$(window_named '^File is inaccessible$') || fail "no message for two files"
# With no window manager the box gets the keyboard only once clicked.
click "$message" 10 10
xdotool key Return
for _ in $(seq 50); do xdotool getwindowname "$message" >/dev/null 2>&1 || break; sleep 0.1; done

echo "* one file dropped on the size box is chosen, and the split cuts it"
url="file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$dropped")"
[ "$(drag 88 116 "$url")" = dropped ] || fail "the drop of one file was not taken"
click "$main" 264 156
folder="$work/program/SplitFile1"
for _ in $(seq 300); do [ -f "$folder/JoinFile.bat" ] && break; sleep 0.1; done
[ -f "$folder/JoinFile.bat" ] || fail "the split made no JoinFile.bat"
sizes=$(stat -c %s "$folder"/SplitFile.* | xargs)
[ "$sizes" = "25600 25600 8800" ] || fail "the pieces are $sizes bytes, not 25 KB pieces"
cat "$folder"/SplitFile.001 "$folder"/SplitFile.002 "$folder"/SplitFile.003 |
  cmp - "$dropped" || fail "the pieces are not the dropped file"
grep -q '"dropped file.bin"' "$folder/JoinFile.bat" || fail "JoinFile.bat names another title"

echo "* close the log, which lies over the main window"
other_window() {
  xdotool search --onlyvisible --classname '^filesplit$' 2>/dev/null | grep -vx "$main" | head -n 1
}
log=$(other_window) || fail "no log window"
[ -n "$log" ] || fail "no log window"
click "$log" 228 288
for _ in $(seq 50); do [ -z "$(other_window)" ] && break; sleep 0.1; done
[ -z "$(other_window)" ] || fail "the log stayed open"

echo "* a second start with a file hands it to the running copy and ends at once"
other="$work/files/other.bin"
head -c 5000 /dev/urandom >"$other"
(cd "$work/files" && timeout 20 "$work/program/filesplit" other.bin) >"$work/second.log" 2>&1 ||
  fail "the second start ended with status $?: $(cat "$work/second.log")"
[ ! -s "$work/second.log" ] || fail "the second start said: $(cat "$work/second.log")"
folder="$work/program/SplitFile2"
for _ in $(seq 50); do
  click "$main" 264 156
  for _ in $(seq 10); do [ -f "$folder/JoinFile.bat" ] && break 2; sleep 0.1; done
done
[ -f "$folder/JoinFile.bat" ] || fail "the split of the handed file made no JoinFile.bat"
cat "$folder"/SplitFile.* | cmp - "$other" || fail "the pieces are not the handed file"
grep -q '"other.bin"' "$folder/JoinFile.bat" || fail "JoinFile.bat names another title"
echo "handed files: ok"
