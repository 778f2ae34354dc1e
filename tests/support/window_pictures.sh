# Sourced after x_server.sh by the scripts that wait for what the program's windows show: what a
# person sees is the condition, never a pause that hopes the program has caught up. The script
# sets $screen_grab to the screen-grab tool and defines `fail`.

grab() {  # grab WINDOW FILE [X Y WIDTH HEIGHT]: the window, or a part of it, as the screen shows it
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  if [ $# -gt 2 ]; then
    "$screen_grab" "$2" $((X + $3)) $((Y + $4)) "$5" "$6"
  else
    "$screen_grab" "$2" "$X" "$Y" "$WIDTH" "$HEIGHT"
  fi
}
still() {  # still WINDOW: it shows the same picture twice, a fifth of a second apart
  grab "$1" "$work/still-1.png" && sleep 0.2 && grab "$1" "$work/still-2.png" &&
    cmp -s "$work/still-1.png" "$work/still-2.png"
}
settled() { within 50 still "$1" || fail "window $1 never stood still"; }  # drawn, as for a shot
changed_from() { grab "$1" "$work/now.png" && ! cmp -s "$2" "$work/now.png"; }
# The log's title reads "Log _ status" once its run has ended, so much shorter than the running
# one ("Splitting file in progress; ...", "Joining files in progress; ...") that the bar right of
# it is bare. Only then does its button read &OK, which a press must find: &Cancel there ends the
# program.
log_completed() {  # log_completed WINDOW
  grab "$1" "$work/title-near.png" 200 2 60 12 && grab "$1" "$work/title-far.png" 300 2 60 12 &&
    cmp -s "$work/title-near.png" "$work/title-far.png"
}
