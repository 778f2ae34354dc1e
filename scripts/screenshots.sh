#!/usr/bin/env bash
# Takes the README's pictures of the three windows from the real program in an X server:
# the main window with a button hovered, the progress window after a split, the About window.
#   scripts/screenshots.sh [OUT_FOLDER]   (default docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
mkdir -p "$out"
bash scripts/install-dependencies.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFILESPLIT_TESTS=OFF >/dev/null
cmake --build build/release --target filesplit screen-grab >/dev/null

source tests/support/x_server.sh
# The README shows the windows with the design's own texts, which a Chinese session gets, whatever
# language this session has.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=zh_CN.UTF-8

# The program splits beside itself, so it runs from a copy.
cp build/release/app/filesplit "$work/filesplit"
head -c 2500 /dev/urandom >"$work/holiday photos.zip"
"$work/filesplit" &
pids+=($!)

window_of() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
grab() {  # grab WINDOW FILE
  eval "$(xdotool getwindowgeometry --shell "$1")"
  build/release/tools/screen-grab "$2" "$X" "$Y" "$WIDTH" "$HEIGHT"
  echo "$2: ${WIDTH}x${HEIGHT}"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }

main=$(window_of 'Varnek')
sleep 1
# Choose the file through the dialog, type a size, and rest the pointer on the split button.
click "$main" 264 100
window_of "Open the File to split" >/dev/null
sleep 0.5
xdotool type "$work/holiday photos.zip"
xdotool key Return
sleep 1
click "$main" 80 120
xdotool type "1"
xdotool mousemove --window "$main" 264 156
sleep 0.5
grab "$main" "$out/main-window.png"

click "$main" 264 156
progress=$(window_of ' Please wait')
sleep 0.5
xdotool mousemove --window "$main" 5 5
sleep 0.5
grab "$progress" "$out/progress-window.png"
click "$progress" 228 288

click "$main" 384 100
about=$(window_of 'About Varnek Filesplit')
sleep 0.5
grab "$about" "$out/about-window.png"

# The main window again on a desktop scaled to 200 %, the pointer on the split button. Only one
# copy runs at a time, so the first one goes before.
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true
unset 'pids[-1]'
QT_SCALE_FACTOR=2 "$work/filesplit" &
pids+=($!)
main=$(window_of 'Varnek')
sleep 1
xdotool mousemove --window "$main" $((264 * 2)) $((156 * 2))
sleep 0.5
grab "$main" "$out/main-window-200.png"
