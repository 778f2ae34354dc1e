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
# Debian's Python, whatever python3 comes first on the path.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
  echo "SKIP: no pyatspi for /usr/bin/python3 (scripts/install-dependencies.sh installs" \
    "python3-pyatspi)"
  exit "$skip_code"
}
source "$here/../support/accessibility_bus.sh"

# The design's texts, which a Chinese session gets.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 "$program" >"$work/program.log" 2>&1 &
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
