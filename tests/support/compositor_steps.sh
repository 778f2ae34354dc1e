# Sourced after weston.sh by the scripts that use the program under weston like a person does;
# on a failure the screen, weston's log and the program's output land in $out.
# What a person sees is read from weston's screen (`shot`), in screen pixels; where the program's
# own windows lie comes from the script (`main_x`, `main_y`: the main window's client area).
# Places in the program's windows are its design's, in pixels of the client area.

# The main window's controls.
browse_button=(224 80 81 41)
split_button=(224 136 81 41)
about_button=(344 80 81 41)
exit_button=(344 136 81 41)
size_box=(40 104 97 25)
unit_box=(40 144 97 21)
# The progress window's title bar colour, which nothing else on the screen shows.
title_bar_colour='#088CCC'

alive() { kill -0 "$app" 2>/dev/null; }
ended() { ! alive; }
step() { echo "* $*"; }
fail() {
  echo "FAIL: $*"
  shot "$out/failure.png" || true
  cp "$work/weston.log" "$work/program.log" "$out/" || true
  echo "--- weston's log:"
  tail -n 20 "$work/weston.log"
  echo "--- the program's output (protocol trace left out):"
  grep -v '^\[ *[0-9.]*\] ' "$work/program.log" | tail -n 40
  exit 1
}

# The pointer, and clicks, at screen pixels; and in the main window's client area.
point_at() { seat mousemove "$1" "$2"; }
click_at() {  # click_at X Y [REPEAT]
  seat mousemove "$1" "$2" sleep 0.2 click --repeat "${3:-1}" --delay 80 1
  sleep 0.3
}
click_main() { click_at $((main_x + $1)) $((main_y + $2)); }
centre_of() { echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"; }  # centre_of X Y W H
click_main_control() {  # click_main_control X Y W H: its centre
  local x y
  read -r x y < <(centre_of "$@")
  click_main "$x" "$y"
}
# The pointer out of every window: the desktop's bottom right corner.
point_away() {
  local width height
  read -r width height < <(seat getdisplaygeometry)
  point_at $((width - 1)) $((height - 1))
}

# A strip of the screen as text, pixel by pixel: STRIP X Y W H.
strip() {
  shot "$work/strip.png"
  convert "$work/strip.png" -crop "$3x$4+$1+$2" +repage txt:- | tail -n +2
}
# Under Xwayland a closed window's picture stays on weston's screen for about a second after the
# X server has unmapped it: Xwayland keeps the window's surface that long, and weston 10 goes on
# showing it and handing it the pointer, whose moves Xwayland then drops. A click there reaches
# the program where the pointer last was in a live window, or nowhere; a person waits for the
# picture to go. `remember_place WINDOW`, before the window closes, keeps a point where it covers
# the main window ($main); `place_released` moves the pointer there and says whether the X server
# sees it there, as it does once weston hands that place back to the main window.
remember_place() {
  local x y w h mx my mw mh left top right bottom
  read -r x y w h < <(place_of "$1")
  read -r mx my mw mh < <(place_of "$main")
  left=$((x > mx ? x : mx)) top=$((y > my ? y : my))
  right=$((x + w < mx + mw ? x + w : mx + mw)) bottom=$((y + h < my + mh ? y + h : my + mh))
  if [ "$left" -lt "$right" ] && [ "$top" -lt "$bottom" ]; then
    released_x=$(((left + right) / 2)) released_y=$(((top + bottom) / 2))
  else
    released_x= released_y=
  fi
}
place_released() {
  [ -n "$released_x" ] || return 0
  local at
  released_x=$((released_x ^ 1))  # a step each time, so that weston sees a move
  seat mousemove "$released_x" "$released_y"
  sleep 0.1
  at=$(on_x xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')
  [ "$at" = "$released_x $released_y" ]
}

# The bounding box "X Y W H" of the screen's pixels of COLOUR, or of all that is not black.
box_of() {  # box_of COLOUR|not-black
  local keep=() width height
  shot "$work/box.png"
  [ "$1" = not-black ] || keep=(-fill black +opaque "$1")
  # Without the pointer, parked in the bottom right corner.
  read -r width height < <(seat getdisplaygeometry)
  convert "$work/box.png" "${keep[@]}" -fill black \
    -draw "rectangle $((width - 32)),$((height - 32)) $width,$height" -bordercolor black -border 1 -trim \
    -format "%w %h %X %Y\n" info:- 2>/dev/null | awk '{ sub(/^\+/, "", $3); sub(/^\+/, "", $4);
      print $3 - 1, $4 - 1, $1, $2 }'
}

# The hover look of the main window's button at X Y W H comes when the pointer rests on it and
# goes when the pointer leaves. It shows in the button's top edge, where the pointer never is.
hover_look_comes_and_goes() {  # hover_look_comes_and_goes WHAT X Y W H
  local what=$1 x=$((main_x + $2)) y=$((main_y + $3)) w=$4 rest x0 y0
  # Its look at rest: once the pointer is away, the same in two looks a moment apart.
  point_away
  settled() {
    rest=$(strip "$x" "$y" "$w" 4)
    sleep 0.3
    [ "$(strip "$x" "$y" "$w" 4)" = "$rest" ]
  }
  within 30 settled || fail "$what: the button's look never settles"
  read -r x0 y0 < <(centre_of "$x" "$y" "$w" "$5")
  point_at "$x0" $((y0 + 8))
  looks_other() { [ "$(strip "$x" "$y" "$w" 4)" != "$rest" ]; }
  looks_rest() { [ "$(strip "$x" "$y" "$w" 4)" = "$rest" ]; }
  within 50 looks_other || fail "$what: no hover look while the pointer rests on the button"
  point_away
  within 50 looks_rest || fail "$what: the hover look stayed after the pointer left"
  echo "  $what: the hover look came and went"
}

# A list at LEFT TOP of the client area, HEIGHT high, opens at the unit box: flush with its left
# edge, and across it, as the style lays a drop-down list over its box.
at_its_box() {  # at_its_box LEFT TOP HEIGHT
  local dx=$(($1 - unit_box[0]))
  [ "${dx#-}" -le 1 ] && [ "$2" -le $((unit_box[1] + unit_box[3])) ] &&
    [ $(($2 + $3)) -ge "${unit_box[1]}" ]
}

# A press on the progress window's title bar, a drag away from the main window's buttons and a
# release there move the window with the pointer: its title bar shows as far off as the pointer
# went ($dx, $dy).
drag_title_bar() {
  local bar_x bar_y bar_width bar_height was_x was_y from_x from_y width height i
  title_bar() {
    read -r bar_x bar_y bar_width bar_height < <(point_away && box_of "$title_bar_colour") &&
      [ "${bar_width:-0}" -gt 100 ]
  }
  within 100 title_bar || fail "the progress window's title bar does not show"
  was_x=$bar_x was_y=$bar_y
  # Left of the caption, well clear of the close box on the right.
  from_x=$((bar_x + 30)) from_y=$((bar_y + bar_height / 2))
  read -r width height < <(seat getdisplaygeometry)
  # Away from the buttons' middle, the whole window kept on the screen; where that leaves too
  # short a way, the other way.
  local away_x=160 away_y=120
  [ $((bar_x + bar_width / 2)) -ge $((main_x + 324)) ] || away_x=-160
  [ $((bar_y + 160)) -ge $((main_y + 128)) ] || away_y=-120
  # The window with a margin, as compositors keep a window's top on the screen.
  dx=$(on_screen $((bar_x - 8)) $((bar_width + 16)) "$width" "$away_x")
  dy=$(on_screen $((bar_y - 8)) 337 "$height" "$away_y")
  if [ $((${dx#-} + ${dy#-})) -lt 60 ]; then
    dx=$(on_screen $((bar_x - 8)) $((bar_width + 16)) "$width" $((-away_x)))
    dy=$(on_screen $((bar_y - 8)) 337 "$height" $((-away_y)))
  fi
  seat mousemove "$from_x" "$from_y" sleep 0.3 mousedown 1 sleep 0.3
  for i in 1 2 3 4 5; do seat mousemove $((from_x + dx * i / 5)) $((from_y + dy * i / 5)) sleep 0.1; done
  seat mouseup 1
  moved() { title_bar && [ "$bar_x" -eq $((was_x + dx)) ] && [ "$bar_y" -eq $((was_y + dy)) ]; }
  within 50 moved ||
    fail "the progress window's title bar went from $was_x,$was_y to $bar_x,$bar_y, not by $dx,$dy"
  echo "  the title bar went from $was_x,$was_y by $dx,$dy"
}

# Where the progress window is ($progress_box): round its title bar, which runs its width one
# pixel below its top, and the 321 pixels of the window below.
progress_place() {
  local bar_x bar_y bar_width bar_height
  title_bar() {
    read -r bar_x bar_y bar_width bar_height < <(point_away && box_of "$title_bar_colour") &&
      [ "${bar_width:-0}" -gt 100 ]
  }
  within 100 title_bar || fail "the progress window's title bar does not show"
  progress_box=($((bar_x - 8)) $((bar_y - 4)) $((bar_width + 16)) 329)
}

# A step of STEP or less that keeps POSITION .. POSITION + SIZE within 0 .. LIMIT.
on_screen() {  # on_screen POSITION SIZE LIMIT STEP
  local position=$1 size=$2 limit=$3 step=$4
  ((position + step >= 0)) || step=$((-position))
  ((position + size + step <= limit)) || step=$((limit - position - size))
  echo "$step"
}

# A button of the main window that the progress window leaves uncovered: the name of its array.
uncovered_button() {
  local name x y w h
  local -n button
  for name in browse_button split_button about_button exit_button; do
    button=$name
    x=$((main_x + button[0])) y=$((main_y + button[1])) w=${button[2]} h=${button[3]}
    if [ $((x + w)) -le "${progress_box[0]}" ] || [ "$x" -ge $((progress_box[0] + progress_box[2])) ] ||
      [ $((y + h)) -le "${progress_box[1]}" ] || [ "$y" -ge $((progress_box[1] + progress_box[3])) ]; then
      echo "$name"
      return 0
    fi
  done
  return 1
}

# Clicks the size box and types SIZE into it; a window just back from a dialog can take a while
# to answer, so a person who sees no digits appear clicks and types again. The pointer comes from
# elsewhere each time: weston looks at what lies under the pointer only when it moves, so a click
# where a closed window's picture was may go nowhere until then.
type_size() {  # type_size SIZE
  local area="$((size_box[2] - 16))x$((size_box[3] - 12))+$((main_x + size_box[0] + 8))+$((main_y + size_box[1] + 6))"
  # Digits darken far more pixels of the box than its blinking caret does.
  shows_digits() {
    local dark
    shot "$work/size.png"
    dark=$(convert "$work/size.png" -crop "$area" -colorspace Gray -threshold 50% -negate \
      -format '%[fx:round(mean * w * h)]' info:-)
    [ "$dark" -gt 30 ]
  }
  for _ in 1 2 3; do
    point_away
    click_main_control "${size_box[@]}"
    press ctrl+a
    type_text "$1"
    within 50 shows_digits && return 0
    echo "  (no digits appeared in the size box; typing them again)"
  done
  fail "the size box never showed the digits typed"
}

# Types TEXT on the keyboard of the window that has it.
type_text() { seat type --delay 30 "$1"; }
press() { seat key "$@"; }

# The pieces of a split of SOURCE into COUNT pieces of PIECE_SIZE, the last the rest, and
# JoinFile.bat naming them all.
pieces_match() {  # pieces_match FOLDER SOURCE COUNT PIECE_SIZE
  local folder=$1 source=$2 count=$3 size=$4 i name names=()
  for ((i = 1; i <= count; i++)); do
    name=$(printf 'SplitFile.%03d' "$i")
    names+=("$name")
    cmp -s "$folder/$name" <(tail -c +$(((i - 1) * size + 1)) "$source" | head -c "$size") ||
      fail "$folder/$name is not the source's $size bytes from byte $(((i - 1) * size))"
  done
  [ "$(ls "$folder" | tr '\n' ' ')" = "JoinFile.bat ${names[*]} " ] || fail "$folder holds: $(ls "$folder")"
  local joined
  joined=$(printf ' + %s' "${names[@]}")
  cmp -s "$folder/JoinFile.bat" <(printf 'Copy/b %s  "%s"\r\nExit\r\n' "${joined# + }" "$(basename "$source")") ||
    fail "JoinFile.bat holds: $(od -c "$folder/JoinFile.bat")"
}

# The program ends, with status 0 and nothing from the sanitizers.
ends_cleanly() {
  within 300 ended || fail "the program still runs"
  local status=0
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error' "$work/program.log"; then
    fail "the sanitizers reported a fault"
  fi
}

# Starts a copy of PROGRAM in a folder of its own, since the program makes its SplitFile<N>
# folders beside itself, with a small source file to split in $source_file; sets $app.
start_program_copy() {
  mkdir "$work/program" "$work/files"
  cp "$1" "$work/program/filesplit"
  source_file="$work/files/holiday photos 2026.zip"
  head -c 2500 /dev/urandom >"$source_file"
  program_env "$work/program/filesplit" >"$work/program.log" 2>&1 &
  app=$!
  pids+=($app)
}

# Splits with the split button and waits for the run to complete: its progress window, which
# `shown PATTERN` finds, is the main window's, and SplitFile1 holds the source's three pieces.
# Sets $progress and $folder.
split_to_the_end() {  # split_to_the_end PATTERN
  step "split, and wait for the run to complete"
  click_main_control "${split_button[@]}"
  progress=$(shown "$1") || fail "no progress window like '$1'"
  belongs_to_main "the progress window" "$progress"
  folder="$work/program/SplitFile1"
  within 300 test -e "$folder/JoinFile.bat" || fail "no JoinFile.bat in $folder"
  pieces_match "$folder" "$source_file" 3 1000
  echo "  SplitFile1 holds the three pieces and JoinFile.bat"
}

# The hover look of a button the open log leaves uncovered comes and goes.
hover_beside_the_log() {
  progress_place
  step "the hover look comes and goes over a button while the progress window is open"
  beside=$(uncovered_button) || fail "the progress window covers all the main window's buttons"
  declare -n button=$beside
  hover_look_comes_and_goes "${beside%_button}, beside the progress window" "${button[@]}"
}
