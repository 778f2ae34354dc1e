# Sourced by the scripts that use the program in a real X server. Makes a scratch folder $work,
# starts Xvfb on a free display and points Qt at it; at exit it stops what is listed in $pids,
# last started first (the program before its X server), and removes $work.

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A step that fails under `set -e` says which, rather than ending the script without a word.
trap 'echo "FAIL: line $LINENO of $0: $BASH_COMMAND"' ERR

within() {  # within TENTHS COMMAND...: tries the command every tenth of a second until it succeeds
  local tries=$1
  shift
  for ((; tries > 0; tries--)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The server writes its display's number once it is ready. The number is picked at random from a
# wide range rather than the lowest free one, which may be a server's that another test is just
# stopping: clients reach that one while it still listens, and lose it. A number that is taken
# ends the server at once, and another is tried, as is one that answers no client.
answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
written_or_ended() { [ -s "$work/display" ] || ! kill -0 "$x_server" 2>/dev/null; }
start_x_server() {
  unset DISPLAY
  : >"$work/display"
  Xvfb ":$((1000 + RANDOM % 30000))" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
  x_server=$!
  within 100 written_or_ended && [ -s "$work/display" ] || return 1
  export DISPLAY=:$(cat "$work/display")
  within 100 answers
}
for _ in $(seq 5); do
  start_x_server && break
  kill "$x_server" 2>/dev/null || true
  wait "$x_server" 2>/dev/null || true
done
pids+=("$x_server")
answers || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export QT_QPA_PLATFORM=xcb
# A session's private runtime folder, as a desktop login gives one.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# The X keyboard library hands strndup a name that fills its buffer to the last byte, which strict
# string checks report as an overflow; that check is for our code, not the system's.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"

# The first visible window whose name matches NAME, waited for up to a minute (a start under the sanitizers is slow), but not once the
# process PID (if given) has ended; nothing when none appears.
window_named() {  # window_named NAME [PID]
  local window
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) &&
      { echo "$window"; return 0; }
    if [ -n "${2:-}" ] && ! kill -0 "$2" 2>/dev/null; then return 1; fi
    sleep 0.1
  done
  return 1
}
