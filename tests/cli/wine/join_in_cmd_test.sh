#!/usr/bin/env bash
# Splits a source of random bytes into PIECES pieces with filesplit-cli, runs the JoinFile.bat it
# wrote in Wine's cmd under code page 936, and checks what a Windows user would find: the joined
# file under JOINED_NAME, equal to the source byte for byte, every piece unchanged and nothing
# else in the folder. Then joins a copy of the pieces with filesplit-cli join and checks that it
# gives the source back under the name it prints. A failing case's folder stays in
# STATE_FOLDER/cases for a look.
#   join_in_cmd_test.sh FILESPLIT_CLI STATE_FOLDER PIECES PIECE_SIZE TITLE JOINED_NAME [drive-root]
# TITLE and JOINED_NAME may hold \xHH escapes, for bytes a command line does not show. With
# drive-root, cmd runs the batch file with the folder as the root of a drive of its own: Windows
# takes a path of at most 259 characters, so a name near the longest joins only there.
set -euo pipefail
cli=$1
pieces=$3
piece_size=$4
title=$(printf '%b' "$5")
joined_name=$(printf '%b' "$6")
where=${7:-folder}
source "$(dirname "$0")/wine_env.sh" "$2"

if [ -f "$state/skipped" ]; then
  echo "SKIP: $(cat "$state/skipped")"
  exit "$skip_code"
fi
[ -f "$state/ready" ] || { echo "FAIL: there is no Wine prefix in $state"; exit 1; }

mkdir -p "$state/cases"
work=$(mktemp -d "$state/cases/$pieces-pieces.XXXXXX")
# The last piece is shorter, so a join that drops or repeats its tail shows.
head -c $(((pieces - 1) * piece_size + piece_size / 2 + 1)) /dev/urandom >"$work/$title"
# "./" keeps a title of only spaces a path.
(cd "$work" && "$cli" split "./$title" "$piece_size" Bytes >split.log 2>&1) ||
  { echo "FAIL: filesplit-cli split failed:"; tail -n 5 "$work/split.log"; exit 1; }
folder=$work/SplitFile1
made=$(find "$folder" -name 'SplitFile.*' | wc -l)
[ "$made" -eq "$pieces" ] || { echo "FAIL: the split made $made pieces, not $pieces"; exit 1; }

(cd "$folder" && sha256sum -- SplitFile.* >"$work/pieces.sha256")
{ LC_ALL=C ls -A "$folder"; echo "$joined_name"; } | LC_ALL=C sort >"$work/expected-listing"
cp -a "$folder" "$work/linux-join"

join_command=JoinFile.bat
if [ "$where" = drive-root ]; then
  # The first drive letter no other case has taken; the link is made or fails at once.
  for letter in {d..y}; do
    if ln -s "$folder" "$WINEPREFIX/dosdevices/$letter:" 2>/dev/null; then
      drive=$letter
      break
    fi
  done
  [ -n "${drive:-}" ] || { echo "FAIL: no drive letter is free in $WINEPREFIX"; exit 1; }
  trap 'rm -f "$WINEPREFIX/dosdevices/$drive:"' EXIT
  join_command="$drive: & JoinFile.bat"
fi

started=$(date +%s%N)
status=0
(cd "$folder" && LC_ALL=zh_CN.UTF-8 wine cmd /c "$join_command") >"$work/cmd.log" 2>&1 ||
  status=$?
echo "$pieces pieces, $(grep -c '' "$folder/JoinFile.bat") lines: wine cmd /c JoinFile.bat" \
  "took $((($(date +%s%N) - started) / 1000000)) ms, exit status $status"

faults=()
if [ ! -f "$folder/$joined_name" ]; then
  faults+=("there is no joined file \"$joined_name\"")
elif ! cmp "$work/$title" "$folder/$joined_name"; then
  faults+=("the joined file is not the source")
fi
changed=$(cd "$folder" && sha256sum --check --quiet "$work/pieces.sha256" 2>/dev/null |
  sed -n 's/: FAILED$//p' | head -n 5 | tr '\n' ' ') || true
[ -z "$changed" ] || faults+=("pieces changed: $changed")
# "<" a name that should be there and is not, ">" one that should not be there.
unexpected=$(LC_ALL=C ls -A "$folder" | diff "$work/expected-listing" - | grep '^[<>]' |
  head -n 5 | tr '\n' ' ') || true
[ -z "$unexpected" ] ||
  faults+=("the folder is not the pieces, JoinFile.bat and the joined file: $unexpected")

# filesplit-cli join prints "Joined N pieces into FOLDER/NAME".
name_by_cli=
if printed=$("$cli" join "$work/linux-join" 2>&1); then
  name_by_cli=${printed#"Joined $pieces pieces into $work/linux-join/"}
fi
if [ -z "$name_by_cli" ] || [ "$name_by_cli" = "$printed" ]; then
  faults+=("filesplit-cli join did not join the pieces: $printed")
elif ! cmp "$work/$title" "$work/linux-join/$name_by_cli"; then
  faults+=("filesplit-cli join did not give the source back as \"$name_by_cli\", the name it printed")
fi

if [ ${#faults[@]} -gt 0 ]; then
  for fault in "${faults[@]}"; do echo "FAIL: $fault"; done
  # cmd speaks code page 936; its lines echo the whole piece list, so only their ends are shown.
  echo "--- what cmd printed, last lines, each to its last 200 characters:"
  iconv -f GBK -t UTF-8 -c "$work/cmd.log" | tr -d '\r' | grep . | tail -n 6 |
    LC_ALL=C.UTF-8 sed -E 's/^.*(.{200})$/...\1/'
  echo "--- the case stays in $work"
  exit 1
fi
rm -rf "$work"
