#!/usr/bin/env bash
# Starts the real program in a real X server with its own session bus and the AT-SPI registry,
# and reads it as a screen reader does (screen_reader.py): the main window's buttons by name and
# role, "关于" pressed through its accessible action opens About, About's "OK" closes it, and
# "退出" ends the program.
#   screen_reader_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")

source "$here/../support/x_server.sh"
source "$here/../support/real_client.sh"
needs="(scripts/install-dependencies.sh installs it)"
command -v dbus-daemon >/dev/null || { echo "SKIP: no dbus-daemon $needs"; exit "$skip_code"; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIP: no AT-SPI bus launcher (at-spi2-core) $needs"; exit "$skip_code"; }
# Debian's Python, whatever python3 comes first on the path.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIP: no pyatspi for /usr/bin/python3 (python3-pyatspi) $needs"; exit "$skip_code"; }

# A session bus of our own, as a desktop login starts one; the accessibility bus and its registry
# come up through it.
dbus-daemon --session --nofork --print-address=4 4>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || { echo "FAIL: the session bus did not start:"; cat "$work/dbus.log"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)

# Qt offers its windows to the accessibility bus only once a tool has asked for it; a screen
# reader's session says so through the desktop's settings, which this bare session has none of.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

status=0
/usr/bin/python3 "$here/screen_reader.py" "$app" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the program said:"; cat "$work/program.log"
  exit "$status"
fi

# "退出" ends the program at once.
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: the program still runs after '退出'"; exit 1; fi
wait "$app" || { echo "FAIL: the program ended with status $?:"; cat "$work/program.log"; exit 1; }
echo "the program ended"
