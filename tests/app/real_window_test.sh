#!/usr/bin/env bash
# Starts the real program in a real X server and checks that its main window appears with its
# caption and its client size, in the language the session's locale asks for: the design's
# caption under a Chinese locale, English under any other, C included.
#   real_window_test.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/../support/x_server.sh"

# The locale variables of a session whose LANG is the given one; a locale that is not installed
# still names its language.
check_window() {  # check_window LANG CAPTION
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" "$program" >"$work/program.log" 2>&1 &
  local app=$!
  pids+=($app)
  # Waited for, but not for a program that has already ended.
  local window name geometry
  window=$(window_named 'Varnek' "$app") ||
    { echo "LANG=$1: no window appeared:"; cat "$work/program.log"; exit 1; }
  name=$(xdotool getwindowname "$window")
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
  echo "LANG=$1: window $window: '$name', $geometry"
  [ "$name" = "$2" ] || { echo "wrong caption, not '$2'"; exit 1; }
  [ "$geometry" = "445x208" ] || { echo "wrong size"; exit 1; }
  # One copy at a time: the next would see this one and end.
  kill "$app"
  wait "$app" 2>/dev/null || true
}

check_window en_US.UTF-8 "Varnek File Splitter V1.0"
check_window zh_CN.UTF-8 "Varnek文件分割器 V1.0"
check_window C "Varnek File Splitter V1.0"
check_window de_DE.UTF-8 "Varnek File Splitter V1.0"
