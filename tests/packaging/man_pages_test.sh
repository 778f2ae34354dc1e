#!/usr/bin/env bash
# Renders the installed man pages as `man` shows them and checks that each says something and
# that groff warns about nothing (a bad macro, a line it cannot break, a missing glyph).
#   man_pages_test.sh ROOT
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for page in filesplit filesplit-cli; do
  file=$root/usr/share/man/man1/$page.1.gz
  MANWIDTH=80 man -l --warnings "$file" >"$work/page" 2>"$work/warnings"
  if [ -s "$work/warnings" ]; then
    echo "FAIL: $file: groff warns:"
    cat "$work/warnings"
    exit 1
  fi
  grep -q '^NAME' "$work/page" || { echo "FAIL: $file renders without a NAME section"; exit 1; }
  grep -q "^ *$page -" "$work/page" || { echo "FAIL: $file does not name $page"; exit 1; }
  echo "$page(1): $(wc -l <"$work/page") lines, no warnings"
done
grep -q -- '--checksum' <(MANWIDTH=80 man -l "$root/usr/share/man/man1/filesplit-cli.1.gz")
