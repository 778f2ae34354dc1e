#!/usr/bin/env bash
# Makes the Wine prefix that the JoinFile.bat cases share, once per test run, and checks that it
# runs cmd. Skips, and leaves the reason for the cases, only when Wine is missing or cannot start.
#   make_prefix.sh STATE_FOLDER
set -euo pipefail
source "$(dirname "$0")/wine_env.sh" "$1"

skip() {
  echo "SKIP: $1"
  echo "$1" >"$state/skipped"
  exit "$skip_code"
}

# A server left from an earlier run would still hold the old prefix.
if command -v wineserver >/dev/null && [ -d "$WINEPREFIX" ]; then
  wineserver -k 2>/dev/null || true
  wineserver -w
fi
rm -rf "$state"
mkdir -p "$state"
command -v wine >/dev/null ||
  skip "wine is not installed (scripts/install-dependencies.sh installs it)"

# Wine takes code page 936 from a Chinese locale; without the system's own, build one here.
if [ "$(LC_ALL=zh_CN.UTF-8 locale charmap 2>/dev/null)" != UTF-8 ]; then
  echo "no system locale zh_CN.UTF-8; building one in $state/locales"
  mkdir "$state/locales"
  localedef -i zh_CN -f UTF-8 "$state/locales/zh_CN.UTF-8" ||
    skip "there is no locale zh_CN.UTF-8 and none can be made"
  export LOCPATH=$state/locales
fi

started=$(date +%s%N)
# A first start sets the prefix up; whether cmd then runs is what counts.
wine wineboot --init >"$state/wineboot.log" 2>&1 || true
if ! wine cmd /c exit >>"$state/wineboot.log" 2>&1; then
  skip "wine cannot start here: $(tail -n 3 "$state/wineboot.log" | tr '\n' ' ')"
fi
echo "made the Wine prefix $WINEPREFIX in $((($(date +%s%N) - started) / 1000000)) ms"
touch "$state/ready"
