#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Varnek Filesplit need and that
# this machine lacks, and the locales the tests run under; with "run", only what building and
# running need. What is already there is left alone, so a set-up machine costs nothing.
#   install-dependencies.sh [run]
set -euo pipefail
only_run=false
[ "${1:-}" = run ] && only_run=true

# What building and running the program needs: `install-dependencies.sh run` installs these
# alone, as scripts/run.sh asks.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins
  qt6-translations-l10n   # Qt's own texts (the file dialog, the buttons) in the windows' language
  qt6-tools-dev qt6-l10n-tools   # Qt's LinguistTools for CMake, and lrelease for the windows' texts
  libxcb1-dev   # the X11 window hint that keeps About off the task bar
  libssl-dev   # SHA-256 of the pieces (OpenSSL's libcrypto) for split --checksum and join
  qt6-wayland   # Qt's Wayland plugin, so that a Wayland desktop runs the program natively
  # Faces for the fonts the windows name: Song for 宋体, metric twins of the Windows faces.
  fonts-arphic-uming fonts-liberation fonts-dejavu-core
  # The installed files the build makes: the pixel-exact icon sizes, the man pages from their
  # scdoc sources.
  imagemagick scdoc
)

# And what testing, the fuzzers, the benchmarks and the package's checks need besides.
test_packages=(
  clang   # libFuzzer and clang's sanitizers, for the fuzzers (its runtime follows below)
  clang-format   # the layout every C++ file is checked against
  libgtest-dev libgmock-dev libbenchmark-dev
  locales   # a comma-decimal locale for the size text tests, zh_CN.UTF-8 for the Wine test
  time      # /usr/bin/time -v for the benchmark's peak memory
  xvfb xdotool   # the program in a real X window, for its test and its screenshots
  openbox x11-utils   # a real window manager round it, and xprop and xwininfo to read its frames
  # A real Wayland compositor with its X server, inside Xvfb for a real seat.
  weston xwayland
  # A screen reader's view of it: a session bus, the AT-SPI bus and registry, and pyatspi to read
  # them with.
  dbus-daemon at-spi2-core python3-pyatspi
  # A real Windows command interpreter (Wine's cmd) runs JoinFile.bat; 64-bit only, no i386.
  wine wine64
  # The Debian package and its checks: CPack's dpkg tools, and the validators of the package,
  # its man pages and its desktop files.
  dpkg-dev fakeroot file man-db lintian desktop-file-utils appstream
  # How a file manager types JoinFile.bat and opens it: the MIME and desktop entry databases,
  # xdg-mime and gio.
  shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
  bash-completion   # the functions the completion of filesplit-cli is written with, for its test
  librsvg2-bin      # rsvg-convert, to hold the scalable icon against the pixel one
  # Loop-mounted XFS (with reflink) and btrfs images, where the copies share extents.
  xfsprogs btrfs-progs
)

# JoinFile.bat is written in code page 936, which Wine takes as its ANSI code page only under a
# Chinese locale.
locales=(zh_CN.UTF-8)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

install_missing() {  # install_missing PACKAGE...
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
}

install_missing "${run_packages[@]}"
if $only_run; then exit 0; fi
install_missing "${test_packages[@]}"
# libFuzzer comes with the runtime of the clang that is there, whichever Debian's is.
clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
install_missing "libclang-rt-$clang_major-dev"

# `locale -a` lists "zh_CN.UTF-8" as "zh_CN.utf8".
normalized() { echo "${1/%.UTF-8/.utf8}"; }
for name in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qxF "$(normalized "$name")" && continue
  echo "Generating the locale $name"
  if [ -f /etc/locale.gen ]; then
    # Listed in locale.gen, it survives the next locale-gen (which rebuilds all of them).
    entry="$name ${name#*.}"
    if grep -qE "^# *$entry\$" /etc/locale.gen; then
      "${sudo[@]}" sed -i -E "s/^# *($entry)\$/\\1/" /etc/locale.gen
    elif ! grep -qxF "$entry" /etc/locale.gen; then
      echo "$entry" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo[@]}" locale-gen
  else
    language=${name%%.*}
    "${sudo[@]}" localedef -i "$language" -f "${name#*.}" "$name"
  fi
done
