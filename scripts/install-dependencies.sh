#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Varnek Filesplit need and that
# this machine lacks, and the locales the tests run under. What is already there is left alone, so
# a set-up machine costs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev   # libFuzzer and clang's sanitizers, for the fuzzers
  qt6-base-dev qt6-qpa-plugins
  qt6-translations-l10n   # Qt's own texts (the file dialog, the buttons) in the windows' language
  qt6-tools-dev qt6-l10n-tools   # Qt's LinguistTools for CMake, and lrelease for the windows' texts
  libxcb1-dev   # the X11 window hint that keeps About off the task bar
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev   # SHA-256 of the pieces (OpenSSL's libcrypto) for split --checksum and join
  locales   # a comma-decimal locale for the size text tests, zh_CN.UTF-8 for the Wine test
  time      # /usr/bin/time -v for the benchmark's peak memory
  xvfb xdotool   # the program in a real X window, for its test and its screenshots
  openbox x11-utils   # a real window manager round it, and xprop and xwininfo to read its frames
  # A real Wayland compositor with its X server, inside Xvfb for a real seat, and Qt's Wayland
  # plugin for the program to be its client.
  weston xwayland qt6-wayland
  # A screen reader's view of it: a session bus, the AT-SPI bus and registry, and pyatspi to read
  # them with.
  dbus-daemon at-spi2-core python3-pyatspi
  # Faces for the fonts the windows name: Song for 宋体, metric twins of the Windows faces.
  fonts-arphic-uming fonts-liberation fonts-dejavu-core
  # A real Windows command interpreter (Wine's cmd) runs JoinFile.bat; 64-bit only, no i386.
  wine wine64
  # The Debian package and its checks: CPack's dpkg tools, the pixel-exact icon sizes, the man
  # pages from their scdoc sources, and the validators of the package and its desktop files.
  dpkg-dev fakeroot file imagemagick scdoc man-db lintian desktop-file-utils appstream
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

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi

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
