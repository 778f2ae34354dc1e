#!/usr/bin/env bash
# Splits a file into pieces of 1 GiB with the real program in a real X server, on a session bus of
# its own, and reads with dbus-monitor what a dock or KDE Plasma's task manager hears of it: the
# launcher-entry signal of the program's desktop entry, with a share of the run done while the
# first piece is still copied, and the progress taken off the launcher once the run is over; the
# same for the join of those pieces that a second start hands to the program.
#   launcher_progress_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../support/x_server.sh"
source "$here/../support/real_client.sh"
command -v dbus-daemon >/dev/null && command -v dbus-monitor >/dev/null || {
  echo "SKIP: no dbus-daemon or dbus-monitor (scripts/install-dependencies.sh installs dbus)"
  exit "$skip_code"
}

fail() {
  echo "FAIL: $*"
  echo "--- what the bus carried:"
  tail -n 40 "$work/monitor.log"
  echo "--- the program's output:"
  cat "$work/program.log"
  exit 1
}

dbus-daemon --session --nofork --print-address=4 4>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || { echo "FAIL: the session bus did not start"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
dbus-monitor "type='signal',interface='com.canonical.Unity.LauncherEntry'" >"$work/monitor.log" 2>&1 &
pids+=($!)

# A source of one piece of 1 GiB and one byte more, holes and all: the kernel still copies every
# byte of it.
mkdir "$work/program" "$work/files"
cp "$program" "$work/program/filesplit"
truncate -s $((1024 * 1024 * 1024 + 1)) "$work/files/large.bin"
"$work/program/filesplit" "$work/files/large.bin" >"$work/program.log" 2>&1 &
pids+=($!)
main=$(window_named 'V1.0$' "$!") || fail "the main window never showed"

click() { xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 click 1; }
echo "* the size 1024 MB, the unit from its list, and split"
click "$main" 88 116
xdotool type --delay 50 "1024"
click "$main" 88 154
list_open() { [ "$(xdotool search --onlyvisible --classname '^filesplit$' | wc -l)" -gt 1 ]; }
within 100 list_open || fail "the unit list did not open"
xdotool key Down sleep 0.2 key Return
click "$main" 264 156
folder="$work/program/SplitFile1"
for _ in $(seq 1200); do [ -f "$folder/JoinFile.bat" ] && break; sleep 0.1; done
[ -f "$folder/JoinFile.bat" ] || fail "the split made no JoinFile.bat"
[ "$(stat -c %s "$folder/SplitFile.001")" = $((1024 * 1024 * 1024)) ] ||
  fail "the first piece is not 1 GiB: the unit was not MB"

# Each Update from line FROM of the monitor's log on: the desktop entry it names, then its
# progress and whether it shows.
updates_from() {  # updates_from FROM
  tail -n +"$1" "$work/monitor.log" | awk '
    /member=Update/ { entry = ""; progress = ""; visible = "" }
    /string "application:/ { entry = $2 }
    /string "progress"$/ { want = "progress" }
    /string "progress-visible"/ { want = "visible" }
    /variant/ { if (want == "progress") progress = $3; if (want == "visible") { visible = $3;
      print entry, progress, visible }; want = "" }'
}
check_updates() {  # check_updates RUN UPDATES
  echo "$2" | head -n 3
  [ -n "$2" ] || fail "the bus carried no launcher-entry update for the $1"
  grep -qv '^"application://example.morvath.Filesplit.desktop" ' <<<"$2" &&
    fail "an update of the $1 names another desktop entry"
  awk '$3 == "true" && $2 > 0 && $2 < 0.5 { found = 1 } END { exit !found }' <<<"$2" ||
    fail "no share of the first piece was shown in the $1"
  [ "$(tail -n 1 <<<"$2" | awk '{ print $3 }')" = false ] ||
    fail "the progress stayed on the launcher after the $1"
}
# The run's last update, which takes the share off the launcher, follows its last file.
ended_from() { [ "$(updates_from "$1" | tail -n 1 | awk '{ print $3 }')" = false ]; }
within 300 ended_from 1 || true  # what the bus carried is checked below
check_updates split "$(updates_from 1)"

echo "* a second start joins the pieces in the program that runs, with the same progress"
seen=$(($(wc -l <"$work/monitor.log") + 1))
"$work/program/filesplit" --join "$folder" || fail "the second start failed"
joined=$folder/large.bin
for _ in $(seq 1200); do [ -f "$joined" ] && break; sleep 0.1; done
[ -f "$joined" ] || fail "the join made no large.bin"
cmp "$joined" "$work/files/large.bin" || fail "the joined file differs from the source"
within 300 ended_from "$seen" || true
check_updates join "$(updates_from "$seen")"
echo "launcher progress: ok"
