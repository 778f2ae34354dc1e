#!/usr/bin/env bash
# The About picture's drawing for dense screens: about@2x.png is about.svg as rsvg-convert draws
# it at twice the picture's size, pixel for pixel, and it shows the picture that about.png shows.
#   about_picture_test.sh FORMS_FOLDER
set -euo pipefail
forms=$1
source "$(dirname "$0")/../support/real_client.sh"
for tool in rsvg-convert convert compare; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: no $tool (scripts/install-dependencies.sh installs librsvg2-bin and imagemagick)"
    exit "$skip_code"
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Drawn on the sky's top colour, so the few edge pixels that the drawing leaves part-covered
# come out opaque, as the picture is.
rsvg-convert -w 442 -h 356 -b "#23357b" "$forms/about.svg" -o "$work/drawn.png"
difference=$(compare -metric AE "$forms/about@2x.png" "$work/drawn.png" null: 2>&1) || true
[ "$difference" = 0 ] || fail "about@2x.png is not about.svg drawn at 442 x 356 ($difference pixels differ)"

# The same picture: shrunk to the small one's size the two are much nearer to each other than the
# small one is to a plain grey of its size.
convert "$forms/about@2x.png" -resize 221x178 "$work/shrunk.png"
convert "$forms/about.png" -fill "#808080" -colorize 100 "$work/grey.png"
near=$(compare -metric RMSE "$forms/about.png" "$work/shrunk.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
far=$(compare -metric RMSE "$forms/about.png" "$work/grey.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
awk -v near="$near" -v far="$far" 'BEGIN { exit !(near < far * 2 / 3) }' ||
  fail "about@2x.png does not show about.png's picture (distance $near, to plain grey $far)"
echo "about@2x.png: ok (distance to about.png $near, plain grey $far)"
