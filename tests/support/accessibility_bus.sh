# Sourced after x_server.sh and real_client.sh by the scripts that meet the program as assistive
# tools do. Starts a session bus of our own, as a desktop login does, and the AT-SPI bus launcher
# on it (the registry comes up on the accessibility bus by itself), and tells Qt to offer its
# windows there; exits with $skip_code, saying why, where a part is missing.
needs="(scripts/install-dependencies.sh installs it)"
command -v dbus-daemon >/dev/null || { echo "SKIP: no dbus-daemon $needs"; exit "$skip_code"; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIP: no AT-SPI bus launcher (at-spi2-core) $needs"; exit "$skip_code"; }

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
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
