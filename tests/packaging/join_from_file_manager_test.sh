#!/usr/bin/env bash
# A JoinFile.bat as a file manager meets it on an installed tree: the MIME database types it as
# the program's join batch, by its name in any letter case or by its first command; the entry
# "Join the pieces" is the default application for that type; and a double-click's `gio open`
# (and `xdg-open`, where the desktop is none that xdg-utils knows) runs the installed program,
# which joins the pieces. The second open finds the first program still showing its log and
# hands its join over.
#   join_from_file_manager_test.sh ROOT      (ROOT/usr is the installed prefix)
set -euo pipefail
root=$1
type=application/x-filesplit-join-batch
entry=example.morvath.Filesplit.Join.desktop
# In a real X server, as a file manager runs: xdg-open opens nothing without a display.
source "$(dirname "$0")/../support/x_server.sh"
# The program that the opens started is the desktop's child, not this script's.
trap 'pkill -f -- "^filesplit --join $work/" 2>/dev/null || true; cleanup' EXIT
fail() {
  echo "FAIL: $*"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}

# A user of their own, with nothing chosen yet, on a desktop that has the package installed; the
# databases are made as the package's triggers make them on a real system.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache
export XDG_DATA_DIRS=$root/usr/share:/usr/share PATH=$root/usr/bin:$PATH
mkdir -p "$HOME"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
update-mime-database "$root/usr/share/mime"
update-desktop-database "$root/usr/share/applications"

split_folder() {  # split_folder NAME: a file split into three pieces, in its own folder
  mkdir "$work/$1"
  head -c 250000 /dev/urandom >"$work/$1/报告 $1.bin"
  (cd "$work/$1" && filesplit-cli split --checksum "报告 $1.bin" 100000 Bytes >/dev/null)
  mv "$work/$1/报告 $1.bin" "$work/$1.source"
  echo "$work/$1/SplitFile1"
}
first=$(split_folder first)
second=$(split_folder second)

# How each desktop's xdg-mime reads the type: through gio on GNOME, through File::MimeInfo
# elsewhere.
cp "$first/JoinFile.bat" "$work/JOINFILE.BAT"
printf 'Copy/b SplitFile.001 + SplitFile.002 "a.bin"\r\n' >"$work/renamed.bat"
printf '@echo off\r\necho hello\r\n' >"$work/hello.bat"
for desktop in GNOME ''; do
  for file in "$first/JoinFile.bat:$type" "$work/JOINFILE.BAT:$type" "$work/renamed.bat:$type" \
    "$work/hello.bat:text/plain"; do
    typed=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "${file%:*}")
    [ "$typed" = "${file##*:}" ] ||
      fail "xdg-mime (desktop '$desktop') types ${file%:*} as $typed, not ${file##*:}"
  done
  default=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query default "$type")
  [ "$default" = "$entry" ] || fail "the default for $type (desktop '$desktop') is '$default'"
done
known=$(gio mime "$type")
[[ $known == *"Default application for “$type”: $entry"* ]] || fail "gio's default for $type: $known"

joined() {  # joined NAME: waits for the joined file and holds it against its source
  local file=$work/$1/SplitFile1/报告\ $1.bin
  for _ in $(seq 300); do
    [ -f "$file" ] && break
    sleep 0.1
  done
  [ -f "$file" ] || fail "no joined file $file"
  cmp "$file" "$work/$1.source" || fail "$file differs from what was split"
  if ls -A "$work/$1/SplitFile1" | grep -q '\.partial$'; then fail "a temporary is left in $1"; fi
}

echo "* gio open on JoinFile.bat joins"
gio open "$first/JoinFile.bat" >"$work/program.log" 2>&1
joined first
pgrep -f -- "^filesplit --join $work/" >/dev/null || fail "the join's window closed itself"

echo "* xdg-open on another JoinFile.bat hands its join to the program that runs"
xdg-open "$second/JoinFile.bat" >>"$work/program.log" 2>&1
joined second
[ "$(pgrep -fc -- "^filesplit --join $work/")" -eq 1 ] ||
  fail "the second open left a second program running"
echo "join from the file manager: ok"
