#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Varnek Filesplit need and that
# this machine lacks. Packages already there are left alone, so a set-up machine costs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev   # libFuzzer and clang's sanitizers, for the fuzzers
  qt6-base-dev qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  locales   # a comma-decimal locale for the size text tests
  time      # /usr/bin/time -v for the benchmark's peak memory
  xvfb xdotool   # the program in a real X window, for its test and its screenshots
  # Faces for the fonts the windows name: Song for 宋体, metric twins of the Windows faces.
  fonts-arphic-uming fonts-liberation fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
