#!/usr/bin/env bash
# The join that a double-click on JoinFile.bat starts, in a real X server: the log as its only
# window, which closes the program on "&OK"; "&Cancel" in the middle of a long join, which ends
# the program and takes the half-joined temporary with it; and a join that stops, which is one
# message box, over the log when the join had begun, and nothing written. Screenshots of each land in OUT_FOLDER.
#   desktop_join_test.sh PROGRAM CLI SCREEN_GRAB OUT_FOLDER
set -euo pipefail
program=$1
cli=$2
screen_grab=$3
out=$4

rm -rf "$out"
mkdir -p "$out"
source "$(dirname "$0")/../support/x_server.sh"
source "$(dirname "$0")/../support/window_pictures.sh"

fail() {
  echo "FAIL: $*"
  [ -n "${app:-}" ] && kill -CONT "$app" 2>/dev/null
  "$screen_grab" "$out/failure.png" || true
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}
step() { echo "* $*"; }
click() {  # click WINDOW X Y
  xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 click 1
}
ended() { ! kill -0 "$app" 2>/dev/null; }
not_shown() { ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }
has_temporary() {
  [ -n "$(find "$1" -maxdepth 1 -name '.filesplit-join-*.partial' -print -quit)" ]
}
sanitizers_quiet() {
  if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error' "$work/program.log"; then
    fail "the sanitizers reported a fault"
  fi
}
# The program joins as the file manager starts it, from a copy of its own, so that no other copy
# of the tests' program counts as the one running.
mkdir "$work/program"
cp "$program" "$work/program/filesplit"
join() {  # join PATH: starts the join in the background; its pid is $app
  "$work/program/filesplit" --join "$1" >"$work/program.log" 2>&1 &
  app=$!
  pids+=($app)
}
split_folder() {  # split_folder NAME BYTES PIECE: a file split, in a folder of its own
  mkdir "$work/$1"
  head -c "$2" /dev/urandom >"$work/$1/holiday $1.zip"
  (cd "$work/$1" && "$cli" split "holiday $1.zip" "$3" Bytes >/dev/null)
  mv "$work/$1/holiday $1.zip" "$work/$1.source"
}
export LANG=en_US.UTF-8

step "a join of three pieces: its log is the only window, and &OK ends the program"
split_folder short 2500 1000
join "$work/short/SplitFile1/JoinFile.bat"
progress=$(within 600 xdotool search --onlyvisible --name '^ Please wait') ||
  fail "no progress window"
joined=$work/short/SplitFile1/holiday\ short.zip
within 300 test -f "$joined" || fail "nothing was joined"
cmp "$joined" "$work/short.source" || fail "the joined file differs from what was split"
within 300 log_completed "$progress" || fail "the log never showed the join completed"
settled "$progress"
"$screen_grab" "$out/join-completed.png"
[ "$(xdotool search --onlyvisible --classname '^filesplit$' | wc -l)" -eq 1 ] ||
  fail "the join shows more windows than its log"
# Alone, the log is what the task bar shows of the program (a split's log is reached through
# the main window instead).
if xprop -id "$progress" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; then
  fail "the join's log, the program's only window, is kept off the task bar"
fi
click "$progress" 228 288
within 300 ended || fail "the program still runs after &OK"
sanitizers_quiet

step "&Cancel in the middle of a long join ends the program and leaves nothing"
split_folder long 40000000 400
folder=$work/long/SplitFile1
join "$folder"
progress=$(within 600 xdotool search --onlyvisible --name '^ Please wait') ||
  fail "no progress window for the long join"
# A join runs faster than a person clicks: the program stands still while the press reaches
# it, and takes it at the next piece, thousands before the last.
kill -STOP "$app"
has_temporary "$folder" || fail "the long join is not under way"
"$screen_grab" "$out/join-running.png"
click "$progress" 228 288
# A stopped program shows nothing of a press that waits in its connection; this pause lets the
# X server hand it over before the program goes on.
sleep 0.5
kill -CONT "$app"
within 300 ended || fail "the program still runs after &Cancel"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
! has_temporary "$folder" || fail "the cancelled join left its temporary"
[ ! -e "$folder/holiday long.zip" ] || fail "a cancelled join left a joined file"
sanitizers_quiet

step "a missing piece is one message box over the log; &Cancel then ends the program"
split_folder broken 2500 1000
rm "$work/broken/SplitFile1/SplitFile.002"
before=$(ls -A "$work/broken/SplitFile1")
join "$work/broken/SplitFile1/JoinFile.bat"
box=$(within 600 xdotool search --onlyvisible --name '^Join the pieces$') || fail "no message box"
"$screen_grab" "$out/join-refused.png"
xdotool windowfocus --sync "$box" key Return
within 100 not_shown "$box" || fail "the message box stayed after Enter"
progress=$(xdotool search --onlyvisible --name '^ Please wait' | head -n 1)
[ -n "$progress" ] || fail "the log that tells what stopped the join is gone"
click "$progress" 228 288
within 300 ended || fail "the program still runs after &Cancel"
[ "$(ls -A "$work/broken/SplitFile1")" = "$before" ] || fail "the stopped join wrote something"
sanitizers_quiet

step "a join refused before it begins is the message box alone, and ends with it"
split_folder taken 2500 1000
echo "mine" >"$work/taken/SplitFile1/holiday taken.zip"
before=$(ls -A "$work/taken/SplitFile1")
join "$work/taken/SplitFile1"
box=$(within 600 xdotool search --onlyvisible --name '^Join the pieces$') || fail "no message box"
[ "$(xdotool search --onlyvisible --classname '^filesplit$' | wc -l)" -eq 1 ] ||
  fail "a refused join shows more than its message"
xdotool windowfocus --sync "$box" key Return
within 300 ended || fail "the program still runs after the message box"
[ "$(ls -A "$work/taken/SplitFile1")" = "$before" ] || fail "the refused join wrote something"
[ "$(cat "$work/taken/SplitFile1/holiday taken.zip")" = mine ] || fail "the file in the way changed"
sanitizers_quiet
echo "passed; screenshots in $out"
