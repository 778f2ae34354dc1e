# Sourced after x_server.sh and real_client.sh by the scripts that use the program under a real
# Wayland compositor. Starts weston with its X11 back end inside the Xvfb of x_server.sh, so that
# weston has a real seat: xdotool moves the X pointer and types on weston's window, and weston
# passes it on to its clients. The desktop is plain black, with no panel, so that the windows are
# all there is to see.
#   weston_start wayland    the program is a client of weston, through Qt's Wayland plugin
#   weston_start xwayland   weston also runs Xwayland, and the program is an X client of it
# Afterwards `seat` runs xdotool on weston's seat, `shot FILE` saves what weston shows, and
# `program_env` runs a command in the environment the program should have; under Xwayland `on_x`
# runs one on the program's X server, and `place_of` and `placed` tell where a window is. Exits
# with $skip_code, saying why, where weston or what the mode needs is missing or cannot start.
needs="(scripts/install-dependencies.sh installs it)"
# A test stopped by its time limit still stops weston, Xwayland and the program it started.
trap 'exit 143' TERM
trap 'exit 130' INT

# The X server the seat and the screen belong to; the program never talks to it.
outer_display=$DISPLAY
seat() { DISPLAY=$outer_display xdotool "$@"; }
shot() { DISPLAY=$outer_display import -window root "$1"; }

weston_start() {  # weston_start wayland|xwayland
  local mode=$1 extra=()
  command -v weston >/dev/null || { echo "SKIP: weston is not installed $needs"; exit "$skip_code"; }
  if [ "$mode" = wayland ]; then
    local plugins
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
    compgen -G "${plugins:-/nonexistent}/platforms/libqwayland-*.so" >/dev/null || {
      echo "SKIP: Qt has no Wayland plugin (qt6-wayland) $needs"
      exit "$skip_code"
    }
  else
    command -v Xwayland >/dev/null || { echo "SKIP: Xwayland is not installed $needs"; exit "$skip_code"; }
    extra=(--xwayland)
  fi

  cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
  # A socket of its own in the session's runtime folder, so that runs side by side never meet.
  weston_socket=filesplit-test
  local width height
  read -r width height < <(seat getdisplaygeometry)
  weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" \
    --socket="$weston_socket" --config="$work/weston.ini" --log="$work/weston.log" "${extra[@]}" \
    >"$work/weston.out" 2>&1 &
  local weston_pid=$!
  pids+=($weston_pid)
  local ready=
  for _ in $(seq 300); do
    if [ -S "$XDG_RUNTIME_DIR/$weston_socket" ] && grep -q 'launching.*weston-desktop-shell' "$work/weston.log" 2>/dev/null &&
      seat search --classname '^weston' >/dev/null 2>&1; then
      ready=1
      break
    fi
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$ready" ] || {
    echo "SKIP: weston did not start:"
    cat "$work/weston.log" "$work/weston.out" 2>/dev/null
    exit "$skip_code"
  }
  # Weston's X11 back end takes the pointer's moves as steps from where it last saw it, which it
  # has not yet; at the top left corner both agree, as weston keeps its pointer on the screen.
  seat mousemove 0 0
  sleep 0.2

  if [ "$mode" = xwayland ]; then
    x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
    [ -n "$x_display" ] || {
      echo "SKIP: weston started no X server:"
      cat "$work/weston.log"
      exit "$skip_code"
    }
  fi
  weston_mode=$mode
}

# Becomes a command run as the program runs: on weston's socket through Qt's Wayland plugin with
# the protocol traced to its standard error, or as an X client of Xwayland; in the design's texts,
# as a Chinese session gets them. Run in the background (`program_env ... &`), $! is the
# command's own process.
program_env() {
  local session=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES)
  if [ "$weston_mode" = wayland ]; then
    exec env "${session[@]}" -u DISPLAY LANG=zh_CN.UTF-8 WAYLAND_DISPLAY="$weston_socket" \
      QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$@"
  else
    exec env "${session[@]}" -u WAYLAND_DISPLAY LANG=zh_CN.UTF-8 DISPLAY="$x_display" QT_QPA_PLATFORM=xcb "$@"
  fi
}
# xdotool and the X utilities on the program's own X server (Xwayland).
on_x() { DISPLAY=$x_display "$@"; }
# Where the X server has WINDOW's client area: "X Y WIDTH HEIGHT".
place_of() {
  on_x xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
# Whether weston's screen shows WINDOW where the X server has it; its place is left in $place,
# "X Y". Weston places a window a moment after it maps; until then the X server has it at the
# top left.
placed() {  # within TENTHS placed WINDOW
  local x y pixel
  read -r x y _ < <(place_of "$1")
  place="$x $y"
  shot "$work/placed.png"
  pixel=$(convert "$work/placed.png" -crop "1x1+$((x + 3))+$((y + 3))" txt:- | tail -n 1)
  [[ "$pixel" != *"#000000"* ]]
}
